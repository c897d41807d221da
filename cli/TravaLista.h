// The advisory lock a command holds on a word list for its whole
// read-add-save, so that two commands adding to one list at once both keep
// their words. A save replaces the list by renaming a new file over it, so
// the lock is not on the list: it is on a file beside it that no save
// replaces, the list's real path with ".trava" appended, as the library's
// header asks of every host that shares a list.
#pragma once
#include <string>

class TravaLista {
public:
    TravaLista() = default;
    ~TravaLista();
    TravaLista(const TravaLista&) = delete;
    TravaLista& operator=(const TravaLista&) = delete;

    // Creates the list when it is missing (never emptying one that another
    // command has just made), then its lock file, and waits for the lock;
    // false when a file cannot be opened or locked, with Erro() naming it.
    // A link at the lock file's name is refused: the open would make a
    // file wherever it points.
    bool Trava(const std::string& caminho);
    // What failed, the file named: the list, or the lock file and its folder.
    const std::string& Erro() const { return erro_; }
    // Under the lock: takes away the list when Trava made it and it is
    // still empty, so that a command that added nothing leaves no file.
    // The lock file stays, as it always does.
    void DesfazCriacao();

private:
    bool Falha(const std::string& mensagem, int fd = -1);

    int fd_ = -1;
    std::string caminho_;
    bool criada_ = false;
    std::string erro_;
};
