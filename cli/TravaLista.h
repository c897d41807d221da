// The advisory lock a command holds on a word list for its whole
// read-add-save, so that two commands adding to one list at once both keep
// their words. A save replaces the list by renaming a new file over it, so
// the lock is taken on the file the path names and taken again should the
// path name another file once it is held.
#pragma once
#include <string>

class TravaLista {
public:
    TravaLista() = default;
    ~TravaLista();
    TravaLista(const TravaLista&) = delete;
    TravaLista& operator=(const TravaLista&) = delete;

    // Creates the list when it is missing (never emptying one that another
    // command has just made) and waits for its lock; false with errno set
    // when the file cannot be opened or locked.
    bool Trava(const std::string& caminho);

private:
    int fd_ = -1;
};
