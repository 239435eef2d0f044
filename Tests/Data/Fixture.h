// A resource folder of the test's own, with just the files that it writes.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "App/Globals.h"
#include "Data/StaticDB.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Support/Paths.h"

// Gives each test the shared database with resource and download folders under the scratch
// directory. Tests write their tables first and then query, since most tables are read on first
// use.
class DataTest : public testing::Test {
protected:
    DataTest() {
        engine::FileUtils::instance().setResourceRoot((ScratchDir() / "resources").string());
        engine::FileUtils::instance().setWritablePath((ScratchDir() / "saved").string());
        engine::observeMissing([this](std::string_view, std::string_view name) { reported.emplace_back(name); });
        Package("font/lang.xml",
                R"(<L default="2"><l Id="2" FontFixed="3" file="en.xml"/><l Id="15" file="ar.xml"/></L>)");
        Package("en.xml", "<T/>");
        // Init takes the language and its font correction from the list, so that file must be
        // written before this call.
        db.Init();
    }
    // The observer captures this object, so it has to be removed before the list of reported names
    // is destroyed.
    ~DataTest() override { engine::observeMissing({}); }

    static void Package(const std::string& name, std::string_view bytes) {
        WriteFile(ScratchDir() / "resources" / name, bytes);
    }
    static void Download(const std::string& name, std::string_view bytes) {
        WriteFile(ScratchDir() / "saved/tmp" / name, bytes);
    }
    // Works even though Init has already run, because the texts are read at the first look-up.
    static void Texts(const std::string& rows) { Package("en.xml", "<T><G>" + rows + "</G></T>"); }

    // Writes a table and leaves it to load on first use.
    static void Table(const std::string& name, const std::string& rows, const std::string& rootAttributes = "") {
        Package("zt_data/" + name, "<Root " + rootAttributes + ">" + rows + "</Root>");
    }
    void Load(E_StaticDB_DBType type, const std::string& name, const std::string& rows,
              const std::string& rootAttributes = "") {
        Table(name, rows, rootAttributes);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(db._initData(type));
    }

    StaticDB& db = *StaticDB::Instance();
    std::vector<std::string> reported;
};
