// Reading and writing word-list files.
#include "spelling/ArquivoPalavras.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lexicon/Chaves.h"
#include "platform/ArquivoRegular.h"
#include "platform/ArquivoSubstituto.h"
#include "spelling/Caracteres.h"
#include "spelling/MensagemErro.h"

namespace cotejo {

namespace {

constexpr int Fim = -1;

// Unicode values of the Windows-1252 bytes 0x80 to 0x9F (0 where none).
constexpr uint16_t Unicode80a9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// A unit with no Windows-1252 byte reads as NUL, which no word may hold.
uint8_t ByteDaUnidade(uint16_t u) {
    if (u < 256) return static_cast<uint8_t>(u);
    for (int i = 0; i < 32; ++i)
        if (Unicode80a9F[i] == u) return static_cast<uint8_t>(0x80 + i);
    return 0;
}

// Opens an existing regular file for reading and learns its encoding.
std::FILE* AbreParaLer(const char* caminho, Codificacao* cod) {
    std::FILE* f = AbreArquivoRegular(caminho, ModoArquivo::Leitura);
    if (!f) return nullptr;
    unsigned char marca[2];
    const bool bom = std::fread(marca, 1, 2, f) == 2 && marca[0] == 0xFF && marca[1] == 0xFE;
    *cod = bom ? Codificacao::Utf16 : Codificacao::OitoBits;
    return f;
}

// The next character, with the flag set for a UTF-16 carriage return.
int LeCaractere(LeitorPalavras& l, bool* crUtf16) {
    *crUtf16 = false;
    if (l.acabou) return Fim;
    if (l.codificacao == Codificacao::Utf16) {
        const int b0 = std::getc(l.arquivo);
        if (b0 == EOF) return Fim;
        const int b1 = std::getc(l.arquivo);
        if (b1 == EOF) return Fim;
        const uint16_t u = static_cast<uint16_t>(b0 | (b1 << 8));
        if (u == '\r') *crUtf16 = true;
        return ByteDaUnidade(u);
    }
    const int c = std::getc(l.arquivo);
    if (c == EOF || c == 0x1A) {
        l.acabou = true;
        return Fim;
    }
    if (c == '\r') {
        const int d = std::getc(l.arquivo);
        if (d == '\n') return '\n';
        if (d != EOF) std::ungetc(d, l.arquivo);
    }
    return c;
}

bool EscreveUnidades(std::FILE* f, Codificacao cod, const char* bytes, std::size_t n) {
    if (cod == Codificacao::OitoBits) return std::fwrite(bytes, 1, n, f) == n;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char u[2] = {static_cast<unsigned char>(bytes[i]), 0};
        if (std::fwrite(u, 1, 2, f) != 2) return false;
    }
    return true;
}

struct Gravacao {
    std::FILE* arquivo;
    Codificacao codificacao;
};

void GravaNoArquivo(const Palavra* chave, void* arg, void*, uint32_t* err) {
    const Gravacao* g = static_cast<const Gravacao*>(arg);
    Palavra palavra{};
    Chave2Palavra(chave, &palavra);
    if (palavra.length) --palavra.length;
    ImprimePalavra(g->arquivo, g->codificacao, &palavra, err);
}

// An 8-bit file must not begin with the bytes of the UTF-16 mark: a list
// whose first word starts with them gets the comment line first.
bool ComecaComoUtf16(const ArvorePalavras* arvore) {
    const NoAVL* no = arvore->raiz;
    while (no && no->esquerda) no = no->esquerda;
    return no && no->palavra.length >= 2 && static_cast<uint8_t>(no->palavra.letters[0]) == 0xFF &&
           static_cast<uint8_t>(no->palavra.letters[1]) == 0xFE;
}

}  // namespace

void LePalavraArquivo(LeitorPalavras& leitor, Palavra* saida, uint32_t* err, bool* fim) {
    saida->length = 0;
    int lidos = 0;
    for (;;) {
        bool cr = false;
        const int c = LeCaractere(leitor, &cr);
        if (c == Fim) {
            if (lidos == 0) {
                *fim = true;
                return;
            }
            break;
        }
        ++lidos;
        if (c == '\n') break;
        if (saida->length >= MaxCaracteresLinha) {
            *err = 2;
            return;
        }
        if (cr) continue;
        saida->letters[saida->length++] = static_cast<char>(Minuscula(static_cast<unsigned char>(c)));
    }
    int n = saida->length;
    const void* barra = std::memchr(saida->letters, '|', n);
    if (barra) n = static_cast<int>(static_cast<const char*>(barra) - saida->letters);
    while (n > 0 && (saida->letters[n - 1] == ' ' || saida->letters[n - 1] == '\t')) --n;
    if (std::memchr(saida->letters, ' ', n)) n = 0;
    saida->letters[n++] = '#';
    saida->length = static_cast<uint8_t>(n);
}

void ImprimePalavra(std::FILE* arquivo, Codificacao cod, const Palavra* palavra, uint32_t* err) {
    if (palavra->length >= MaxCaracteresLinha) {
        *err = 99;
        MensagemErro = "ConsAux: ImprimePalavra";
        return;
    }
    if (!EscreveUnidades(arquivo, cod, palavra->letters, palavra->length) ||
        !EscreveUnidades(arquivo, cod, "\r\n", 2))
        *err = 3;
}

void LeArquivoPalavras(ArvorePalavras* arvore, const char* caminho, uint32_t* err, uint32_t numero) {
    *err = 0;
    Codificacao cod;
    std::FILE* f = caminho && *caminho ? AbreParaLer(caminho, &cod) : nullptr;
    if (!f) {
        *err = 1;
        return;
    }
    std::fseek(f, cod == Codificacao::Utf16 ? 2 : 0, SEEK_SET);
    LeitorPalavras leitor{f, cod, false};
    for (;;) {
        Palavra linha{};
        bool fim = false;
        LePalavraArquivo(leitor, &linha, err, &fim);
        if (*err || fim) break;
        if (linha.letters[0] == '#') continue;
        --linha.length;
        Palavra chave{};
        if (!Palavra2Chave(&linha, &chave, false)) {
            *err = 2;
            break;
        }
        AcrescentaFim(&chave, err);
        if (*err) {
            *err = 10;
            break;
        }
        chave.number = numero;
        chave.info = 0;
        InsereAVL(arvore, &chave, err);
        if (*err) break;
    }
    if (std::fclose(f) != 0 && *err == 0) *err = 4;
}

void GravaArquivoPalavras(const ArvorePalavras* arvore, const char* caminho, uint32_t* err, bool cabecalho) {
    *err = 0;
    if (!caminho || !*caminho) {
        *err = 4;
        return;
    }
    Codificacao cod;
    std::FILE* antigo = AbreParaLer(caminho, &cod);
    if (!antigo) {
        *err = 1;
        return;
    }
    std::fclose(antigo);

    // The new contents replace the file a link names, whole; a file the
    // user may not write is left alone, whatever the folder allows.
    char* real = ::realpath(caminho, nullptr);
    if (!real) {
        *err = 1;
        return;
    }
    const std::string destino = real;
    std::free(real);
    struct stat st;
    if (::stat(destino.c_str(), &st) != 0 || ::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) != 0) {
        *err = 1;
        return;
    }
    if (cod == Codificacao::OitoBits && ComecaComoUtf16(arvore)) cabecalho = true;
    *err = SubstituiArquivo(destino, st.st_mode, [&](std::FILE* f) {
        uint32_t codigo = 0;
        if (cod == Codificacao::Utf16 && std::fwrite("\xFF\xFE", 1, 2, f) != 2) codigo = 3;
        if (!codigo && cabecalho && !EscreveUnidades(f, cod, "#LID 1046\n", 10)) codigo = 3;
        if (!codigo) {
            Gravacao g{f, cod};
            PercorreAVL(arvore->raiz, GravaNoArquivo, &g, nullptr, &codigo);
        }
        return codigo;
    });
}

void AcrescentaPalavraArquivo(const char* caminho, uint32_t* err, const char* palavra) {
    if (!caminho || !*caminho) {
        *err = 4;
        return;
    }
    Codificacao cod;
    std::FILE* f = AbreParaLer(caminho, &cod);
    if (!f) {
        *err = 1;
        return;
    }
    // Does the file end in a line feed?
    const long largura = cod == Codificacao::Utf16 ? 2 : 1;
    bool precisaQuebra = false;
    if (std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) >= largura + (cod == Codificacao::Utf16 ? 2 : 0) &&
        std::fseek(f, -largura, SEEK_END) == 0) {
        unsigned char u[2] = {0, 0};
        if (std::fread(u, 1, largura, f) == static_cast<std::size_t>(largura))
            precisaQuebra = !(u[0] == '\n' && u[1] == 0);
    }
    std::fclose(f);
    f = AbreArquivoRegular(caminho, ModoArquivo::Acrescimo);
    if (!f) {
        *err = 1;
        return;
    }
    bool ok = !precisaQuebra || EscreveUnidades(f, cod, "\r\n", 2);
    ok = ok && EscreveUnidades(f, cod, palavra, std::strlen(palavra)) && EscreveUnidades(f, cod, "\r\n", 2);
    if (std::fclose(f) != 0 || !ok) *err = 3;
}

}  // namespace cotejo
