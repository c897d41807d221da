// A word given on the command line, checked the same way by every subcommand.
#pragma once
#include <string>

// Empty when the UTF-8 word can go to the library, written into *cp in
// Windows-1252; else why it cannot, as the message says it.
std::string RecusaPalavra(const std::string& utf8, std::string* cp);
