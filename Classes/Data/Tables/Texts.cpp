// The language list, the text table and the named values.
#include <tinyxml.h>

#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "Data/StaticTables.h"
#include "Engine/Log.h"
#include "UIKit/D_UI.h"

namespace {

T_LangInfo ReadLanguage(const TableRow& row) {
    T_LangInfo language;
    language.Id = row["Id"];
    language.FontFixed = row["FontFixed"];
    language.Name = row.text("Name");
    language.Icon = row.text("Icon");
    language.File = row.text("file");
    language.Font = row.text("Font");
    return language;
}

// A language that is already set holds over the device's, and the device's over the list's default. A language that the
// list lacks, as a device's or one saved by a build that had it, would leave every text empty and the loading stuck,
// so the default, or else the first language listed, takes its place.
uint8_t ChooseLanguage(const TableRow& list, const std::map<uint8_t, T_LangInfo>& languages) {
    uint8_t chosen = g_Lang;
    if (chosen == kLangNotChosen)
        chosen = static_cast<uint8_t>(std::max(0, PlatformImpl::getInstance()->getSysLanguage()));
    if (languages.contains(chosen)) return chosen;
    const auto fallback = static_cast<uint8_t>(static_cast<int>(list["default"]));
    if (languages.contains(fallback) || languages.empty()) return fallback;
    return languages.begin()->first;
}

}  // namespace

bool StaticDB::_initLang() {
    const XmlDocumentPtr document = OpenDataFile("font/lang.xml");
    if (!document) return false;

    const TableRow root(document.get());
    if (root.has("FontRoot")) D_UI::Instance()->SetFontFolder(root.text("FontRoot"));
    std::map<uint8_t, bool> hasFont;
    for (const TableRow& row : root.rows()) {
        const T_LangInfo language = ReadLanguage(row);
        m_lasting->languages[language.Id] = language;
        hasFont[language.Id] = row.has("Font");
    }
    g_Lang = ChooseLanguage(root, m_lasting->languages);
    if (const T_LangInfo* language = GetLangInfo(g_Lang)) {
        if (hasFont[g_Lang]) D_UI::Instance()->SetFontName(language->Font);
        g_FontFixed = language->FontFixed;
    }
    return true;
}

const T_LangInfo* StaticDB::GetLangInfo(uint8_t id) const {
    return Find(m_lasting->languages, id);
}

const std::map<uint8_t, T_LangInfo>& StaticDB::GetLanguages() const {
    return m_lasting->languages;
}

// The table is not emptied first: a text that the new language lacks keeps its earlier wording.
bool StaticDB::LoadTextInfo() {
    const T_LangInfo* language = GetLangInfo(g_Lang);
    const XmlDocumentPtr document = language ? OpenDataFile(language->File) : nullptr;
    if (!document) return false;

    for (const TableRow& group : TableRow(document.get()).rows())
        for (const TableRow& row : group.rows())
            if (row.has("Id")) m_tables->texts[row.number("Id")] = row.text("Txt");
    m_tables->textsLoaded = true;
    return true;
}

const std::string& StaticDB::GetTextInfo(TextId id) {
    static const std::string kNoText;
    if (!_initData(Table::Text)) return kNoText;
    if (const std::string* text = Find(m_tables->texts, id)) return *text;
    if (id != 0) engine::reportMissing("text", std::to_string(id));
    return kNoText;
}

const std::string& GetTextInfo(TextId id) {
    return StaticDB::Instance()->GetTextInfo(id);
}

bool StaticDB::_loadGlobalInfo(TiXmlDocument* document) {
    m_tables->globals.clear();
    for (const TableRow& row : TableRow(document).rows()) m_tables->globals[row.text("Key")] = row["Value"];
    return true;
}

int32_t StaticDB::GetGlobalValue(const std::string& name) {
    _initData(Table::Global);
    return ValueOr(m_tables->globals, name, -1);
}
