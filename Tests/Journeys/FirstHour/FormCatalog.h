// Every form of the game that has a singleton, as Tools/form_catalog.py reads them from the headers at build time.
#pragma once

#include <vector>

class FormBase;

struct CatalogForm {
    const char* name;
    FormBase* (*instance)();
    bool opensBare;  // false for a form that is shown with what it is about, such as a hero or a building
};

// By class name.
const std::vector<CatalogForm>& FormCatalog();
