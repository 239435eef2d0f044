// For tests that hand their process, or a child, to a Java virtual machine. The leak checker cannot follow one, and
// a Java program that loads our sanitized library needs the sanitizer's runtime loaded first. Without the
// sanitizers these do nothing.
#pragma once

// Checks for leaks now, and so not at exit.
void CheckLeaksBeforeJava();

// In a child that is about to become a Java program: loads the runtime first and leaves out the leak check.
void PrepareJavaChild();
