// The words of the slot's rejected-word list, which the review itself does
// not report: the command reports those the lexicon reads.
#pragma once
#include <set>
#include <string>

class ListaRejeitadas {
public:
    // Reads the slot's list as the library holds it, through a save into a
    // folder of its own in TMPDIR, or in /tmp when TMPDIR cannot hold it
    // (SIGINT, SIGTERM and SIGHUP remove the folder too); then opens
    // `ultima` (the last list opened, its path in Windows-1252) again, so
    // that the library's close saves the list where it would have. False,
    // with a message naming each folder that failed, on a failure.
    bool Carrega(int fatia, const std::string& ultima);

    // Whether a word the lexicon reads is reported as rejected: the list
    // holds it in any case, and its first reading in the trace's readings
    // line is not an adverb.
    bool Rejeita(const std::string& palavra, const std::string& leituras) const;

private:
    std::set<std::string> palavras_;  // Windows-1252, lower case
};
