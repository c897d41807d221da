// One input of `revisar` read paragraph by paragraph, in bounded memory:
// a file, standard input or a text given whole.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "Conversao.h"
#include "Origens.h"

class LeitorTexto {
public:
    // How much of a paragraph waits in memory for its review.
    static constexpr size_t kJanela = 32 * 1024;

    explicit LeitorTexto(int fd) : fd_(fd) {}
    explicit LeitorTexto(const std::string& utf8);
    // A paragraph already read, which starts at `inicio` of its input.
    static LeitorTexto DeParagrafo(const std::string& cp1252, const Desvios& desvios, Lugar inicio);

    // Moves to the next paragraph and reads it to its end, or kJanela bytes
    // of it; false at the end of the input, or of what came before a fault.
    bool Prepara();
    // The paragraph's text as read so far (Windows-1252, line feeds kept),
    // from Texto()[0] up to Fim().
    const std::string& Texto() const { return texto_; }
    // Where the characters of Texto() came from.
    const Desvios& DesviosDoTexto() const { return desvios_; }
    size_t Fim() const { return fim_; }
    // Whether the paragraph ends at Fim().
    bool Completo() const { return completo_; }
    // Drops the first n bytes, which have been reviewed.
    void Consome(size_t n);
    // The place before offset o of Texto() and what was left out before
    // it; offsets asked in increasing order between two Consome calls.
    Lugar LugarDe(size_t o);
    // Empty unless reading failed.
    const std::string& Erro() const { return erro_; }
    // The failure's kind, as the JSON answer names it, and where the input
    // stopped being read.
    const char* EspecieDoErro() const { return especieErro_; }
    const Lugar& LugarDoErro() const { return lugarErro_; }

private:
    void Le();
    void AchaFim();
    void FalhaEm(const char* especie, const std::string& mensagem);

    int fd_ = -1;
    bool fimEntrada_ = false;
    DecodificadorUtf8 utf8_;
    std::string texto_;
    Desvios desvios_;
    size_t fim_ = 0;
    bool completo_ = false;
    Lugar inicio_;           // of texto_[0]
    size_t cursor_ = 0;      // LugarDe's last offset, and its place
    Lugar lugarCursor_;
    std::string erro_;
    const char* especieErro_ = "";
    Lugar lugarErro_;
};

bool EhBrancoTexto(char c);
