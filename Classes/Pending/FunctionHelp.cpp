/*
 * Three WantToDo overloads take a help kind with no value, one int or a list of ints; none acts on
 * it.
 */
#include "Model/FunctionHelp.h"

void FunctionHelp::WantToDo(FHELP_TYPE kind, FormBase* owner) {}

void FunctionHelp::WantToDo(FHELP_TYPE kind, int value, FormBase* owner) {}

void FunctionHelp::WantToDo(FHELP_TYPE, const std::vector<int>&, FormBase*) {}
