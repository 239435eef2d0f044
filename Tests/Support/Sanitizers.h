// For tests that hand their process, or a child, to a Java virtual machine. The leak checker cannot follow one, and
// a Java program that loads our sanitized library needs the sanitizer's runtime loaded first. Without the
// sanitizers these do nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Checks for leaks now, and so not at exit.
void CheckLeaksBeforeJava();

// The file of the sanitizers' runtime that this process runs with; empty without the sanitizers.
std::string SanitizerRuntime();

// What a child that becomes a Java program sets in its environment: the runtime loaded first, and no leak check.
std::vector<std::pair<std::string, std::string>> JavaChildVariables();
