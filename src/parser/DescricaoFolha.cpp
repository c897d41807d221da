// A node's description, written out from its text and label when it is asked for.
#include "parser/DescricaoFolha.h"

namespace cotejo {

namespace {

void Escreve(std::string* s, const char* texto, const char* rotulo) {
    s->assign("nucleo #");
    s->append(texto ? texto : "");
    s->append("# ");
    s->append(rotulo);
}

}  // namespace

// The owned string, made when there is none; only without a label.
std::string* DescricaoFolha::Escrita() const {
    if (!escrita_) escrita_ = new std::string;
    return escrita_;
}

void DescricaoFolha::Copia(const char* texto, const char* rotulo) {
    if (rotulo_) {
        // The parts may be the ones kept here: written out before they go.
        std::string s;
        Escreve(&s, texto, rotulo);
        rotulo_ = nullptr;
        escrita_ = nullptr;
        *Escrita() = std::move(s);
        return;
    }
    Escreve(Escrita(), texto, rotulo);
}

// Reached by no export: kept as a designed part of the system.
DescricaoFolha& DescricaoFolha::operator=(const std::string& s) {
    if (rotulo_) {
        std::string copia = s;
        rotulo_ = nullptr;
        escrita_ = nullptr;
        *Escrita() = std::move(copia);
        return *this;
    }
    *Escrita() = s;
    return *this;
}

const char* DescricaoFolha::c_str() const {
    if (!rotulo_) return escrita_ ? escrita_->c_str() : "";
    std::string s;
    Escreve(&s, texto_, rotulo_);
    std::string* e = new std::string(std::move(s));
    rotulo_ = nullptr;
    escrita_ = e;
    return e->c_str();
}

}  // namespace cotejo
