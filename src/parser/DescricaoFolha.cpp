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

void DescricaoFolha::Copia(const char* texto, const char* rotulo) {
    if (!escrita_) escrita_ = std::make_unique<std::string>();
    Escreve(escrita_.get(), texto, rotulo);
    rotulo_ = nullptr;
}

DescricaoFolha& DescricaoFolha::operator=(const std::string& s) {
    if (!escrita_) escrita_ = std::make_unique<std::string>();
    *escrita_ = s;
    rotulo_ = nullptr;
    return *this;
}

const char* DescricaoFolha::c_str() const {
    if (!rotulo_) return escrita_ ? escrita_->c_str() : "";
    if (!escrita_) escrita_ = std::make_unique<std::string>();
    Escreve(escrita_.get(), texto_, rotulo_);
    return escrita_->c_str();
}

}  // namespace cotejo
