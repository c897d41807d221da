// Reading and writing word-list files.
#include "spelling/ArquivoPalavras.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "lexicon/Chaves.h"
#include "lexicon/JDV.h"
#include "platform/ArquivoRegular.h"
#include "platform/ArquivoSubstituto.h"
#include "base/Caracteres.h"
#include "base/MensagemErro.h"

namespace cotejo {

namespace {

constexpr int Fim = -1;
constexpr int kCtrlZ = 0x1A;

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

// A character that Windows-1252 cannot write, read from a UTF-8 file.
constexpr int SemByte = -2;

// The Windows-1252 byte of a character, or SemByte. The five bytes that
// Windows-1252 leaves undefined stand for the C1 controls of their value,
// as a save writes them.
int ByteDoCaractere(uint32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp < 0x100) return cp <= 0x9F && Unicode80a9F[cp - 0x80] != 0 ? SemByte : static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (Unicode80a9F[i] == cp) return 0x80 + i;
    return SemByte;
}

uint32_t UnicodeDoByte(uint8_t b) {
    return b >= 0x80 && b <= 0x9F && Unicode80a9F[b - 0x80] != 0 ? Unicode80a9F[b - 0x80] : b;
}

// Well-formed UTF-8, fed one byte at a time (no overlong forms, no
// surrogates, nothing past U+10FFFF).
struct ValidadorUtf8 {
    int faltam = 0;
    uint8_t menor = 0x80, maior = 0xBF;
    bool valido = true;
    bool multibyte = false;

    // Everything fed so far is whole, valid UTF-8.
    bool Inteiro() const { return valido && faltam == 0; }

    void Le(uint8_t b) {
        if (faltam) {
            if (b < menor || b > maior) valido = false;
            --faltam;
            menor = 0x80;
            maior = 0xBF;
            return;
        }
        if (b < 0x80) return;
        multibyte = true;
        if (b >= 0xC2 && b <= 0xDF) faltam = 1;
        else if (b >= 0xE0 && b <= 0xEF) faltam = 2;
        else if (b >= 0xF0 && b <= 0xF4) faltam = 3;
        else valido = false;
        if (b == 0xE0) menor = 0xA0;
        if (b == 0xED) maior = 0x9F;
        if (b == 0xF0) menor = 0x90;
        if (b == 0xF4) maior = 0x8F;
    }
};

// The encoding and line end of a whole file, read from its start.
FormatoArquivo DescreveArquivo(std::FILE* f) {
    FormatoArquivo formato;
    unsigned char bloco[1 << 16];
    std::size_t n = std::fread(bloco, 1, sizeof bloco, f);
    std::size_t i = 0;
    if (n >= 2 && bloco[0] == 0xFF && bloco[1] == 0xFE) {
        formato.codificacao = Codificacao::Utf16;
        i = 2;
    } else if (n >= 3 && bloco[0] == 0xEF && bloco[1] == 0xBB && bloco[2] == 0xBF) {
        formato.codificacao = Codificacao::Utf8;
        formato.marcaUtf8 = true;
        i = 3;
    }
    const bool utf16 = formato.codificacao == Codificacao::Utf16;
    // Without a mark, line by line: a multi-byte sequence never spans a line end.
    ValidadorUtf8 utf8;
    bool linhaUtf8 = false, linhaInvalida = false;
    const auto fechaLinha = [&] {
        if (!utf8.Inteiro()) linhaInvalida = true;
        else if (utf8.multibyte) linhaUtf8 = true;
        utf8 = ValidadorUtf8{};
    };
    bool achouFim = false;
    int anterior = -1;  // the previous byte, or the previous UTF-16 unit
    int baixo = -1;     // the low byte of a UTF-16 unit being read
    for (; n > 0; n = std::fread(bloco, 1, sizeof bloco, f), i = 0) {
        for (; i < n; ++i) {
            int c = bloco[i];
            if (utf16) {
                if (baixo < 0) {
                    baixo = c;
                    continue;
                }
                c = baixo | (c << 8);
                baixo = -1;
            } else if (c == '\n') {
                fechaLinha();
            } else {
                utf8.Le(static_cast<uint8_t>(c));
            }
            if (c == '\n' && !achouFim) {
                achouFim = true;
                formato.crlf = anterior == '\r';
            }
            anterior = c;
        }
        if (achouFim && (utf16 || formato.marcaUtf8 || (linhaInvalida && linhaUtf8))) break;
    }
    if (utf16 || formato.marcaUtf8) return formato;
    fechaLinha();
    if (linhaUtf8) formato.codificacao = linhaInvalida ? Codificacao::Mista : Codificacao::Utf8;
    return formato;
}

// Opens an existing regular file for reading, learns its format and
// leaves it at its first character. errno is ENOMEM when memory ran out.
std::FILE* AbreParaLer(const char* caminho, FormatoArquivo* formato) {
    errno = 0;
    std::FILE* f = AbreArquivoRegular(caminho, ModoArquivo::Leitura);
    if (!f) return nullptr;
    *formato = DescreveArquivo(f);
    const long inicio = formato->codificacao == Codificacao::Utf16 ? 2 : formato->marcaUtf8 ? 3 : 0;
    if (std::fseek(f, inicio, SEEK_SET) != 0) {
        std::fclose(f);
        errno = 0;
        return nullptr;
    }
    return f;
}

// The code of an open that failed.
uint32_t CodigoAbertura() { return errno == ENOMEM ? static_cast<uint32_t>(ErroMemoria) : 1u; }

class FechaNoFim {
public:
    explicit FechaNoFim(std::FILE* f) : f_(f) {}
    ~FechaNoFim() {
        if (f_) std::fclose(f_);
    }
    // The close's own result, once.
    bool Fecha() {
        std::FILE* f = f_;
        f_ = nullptr;
        return std::fclose(f) == 0;
    }
    FechaNoFim(const FechaNoFim&) = delete;
    FechaNoFim& operator=(const FechaNoFim&) = delete;

private:
    std::FILE* f_;
};

void Guarda(LeitorPalavras& l, int c) {
    if (l.guardaBruta) l.bruta.push_back(static_cast<char>(c));
}

// The rest of a UTF-8 sequence after its first byte: the character's
// Windows-1252 byte, or SemByte.
int LeRestoUtf8(LeitorPalavras& l, int primeiro) {
    int faltam = primeiro >= 0xF0 ? 3 : primeiro >= 0xE0 ? 2 : primeiro >= 0xC0 ? 1 : 0;
    if (faltam == 0) return SemByte;
    uint32_t cp = static_cast<uint32_t>(primeiro) & (0x3Fu >> faltam);
    for (; faltam > 0; --faltam) {
        const int c = std::getc(l.arquivo);
        if (c == EOF || (c & 0xC0) != 0x80) {
            if (c != EOF) std::ungetc(c, l.arquivo);
            return SemByte;
        }
        Guarda(l, c);
        cp = (cp << 6) | (static_cast<uint32_t>(c) & 0x3F);
    }
    return ByteDoCaractere(cp);
}

// The next character, with the flag set for a UTF-16 carriage return.
int LeCaractere(LeitorPalavras& l, bool* crUtf16) {
    *crUtf16 = false;
    if (l.codificacao == Codificacao::Utf16) {
        const int b0 = std::getc(l.arquivo);
        if (b0 == EOF) return Fim;
        const int b1 = std::getc(l.arquivo);
        if (b1 == EOF) return Fim;
        const uint16_t u = static_cast<uint16_t>(b0 | (b1 << 8));
        if (u == '\n') return '\n';
        Guarda(l, b0);
        Guarda(l, b1);
        if (u == '\r') *crUtf16 = true;
        return ByteDaUnidade(u);
    }
    const int c = std::getc(l.arquivo);
    if (c == EOF) return Fim;
    if (c == '\n') return c;
    if (c == '\r') {
        const int d = std::getc(l.arquivo);
        if (d == '\n') return '\n';
        if (d != EOF) std::ungetc(d, l.arquivo);
    }
    Guarda(l, c);
    if (l.daLinha != Codificacao::Utf8) return c;
    return c < 0x80 ? c : LeRestoUtf8(l, c);
}

// In a file of two encodings, the encoding of the line about to be read:
// its bytes are looked at first, then read from where they start.
Codificacao CodificacaoDaLinha(std::FILE* f) {
    const long inicio = std::ftell(f);
    if (inicio < 0) return Codificacao::OitoBits;
    ValidadorUtf8 v;
    for (int c = std::getc(f); c != EOF && c != '\n'; c = std::getc(f)) v.Le(static_cast<uint8_t>(c));
    if (std::fseek(f, inicio, SEEK_SET) != 0) return Codificacao::OitoBits;
    return v.Inteiro() ? Codificacao::Utf8 : Codificacao::OitoBits;
}

// Windows-1252 text appended in the file's encoding.
void Codifica(std::string* saida, Codificacao cod, const char* bytes, std::size_t n) {
    if (cod == Codificacao::OitoBits) {
        saida->append(bytes, n);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        if (cod == Codificacao::Utf16) {
            saida->push_back(static_cast<char>(b));
            saida->push_back('\0');
            continue;
        }
        const uint32_t cp = UnicodeDoByte(b);
        if (cp < 0x80) {
            saida->push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            saida->push_back(static_cast<char>(0xC0 | (cp >> 6)));
            saida->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            saida->push_back(static_cast<char>(0xE0 | (cp >> 12)));
            saida->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            saida->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
}

void CodificaFimLinha(std::string* saida, const FormatoArquivo& formato) {
    Codifica(saida, formato.codificacao, formato.crlf ? "\r\n" : "\n", formato.crlf ? 2 : 1);
}

struct Gravacao {
    std::string* saida;
    const FormatoArquivo& formato;
};

void GravaNoArquivo(const Palavra* chave, void* arg, void*, uint32_t* err) {
    const Gravacao* g = static_cast<const Gravacao*>(arg);
    Palavra palavra{};
    Chave2Palavra(chave, &palavra);
    if (palavra.length) --palavra.length;
    if (palavra.length >= MaxCaracteresLinha) {
        *err = ErroInterno;
        MensagemErro = "ConsAux: ImprimePalavra";
        return;
    }
    Codifica(g->saida, g->formato.codificacao, palavra.letters, palavra.length);
    CodificaFimLinha(g->saida, g->formato);
}

// Whether a line's word could be used: it becomes a key with its end mark.
bool DaChave(Palavra linha) {
    --linha.length;
    Palavra chave{};
    if (!Palavra2Chave(&linha, &chave, false)) return false;
    uint32_t err = 0;
    AcrescentaFim(&chave, &err);
    return err == 0;
}

// A UTF-16 line's units without the carriage returns at its end, which
// the reading drops: read again, it is the same line whatever its end.
std::string SemCrNoFim(std::string bruta) {
    while (bruta.size() >= 2 && bruta[bruta.size() - 2] == '\r' && bruta.back() == '\0') bruta.resize(bruta.size() - 2);
    return bruta;
}

ValidadorUtf8 ValidaUtf8(const std::string& bytes) {
    ValidadorUtf8 v;
    for (char c : bytes) v.Le(static_cast<uint8_t>(c));
    return v;
}

// Valid UTF-8 with at least one multi-byte sequence: what the reading
// takes for UTF-8.
bool PareceUtf8(const std::string& bytes) {
    const ValidadorUtf8 v = ValidaUtf8(bytes);
    return v.Inteiro() && v.multibyte;
}

// The lines of the file that hold something other than a comment, an
// empty line or a word the reading takes, as the file holds them; in a
// file of two encodings, each in UTF-8, the encoding the save writes.
std::vector<std::string> LinhasGuardadas(std::FILE* f, Codificacao cod) {
    std::vector<std::string> linhas;
    LeitorPalavras leitor{f, cod, true};
    for (;;) {
        Palavra linha{};
        uint32_t err = 0;
        bool fim = false;
        LePalavraArquivo(leitor, &linha, &err, &fim);
        if (fim) break;
        if (err) {
            // A line too long to read: the rest of it is kept with it.
            bool cr = false;
            for (int c = LeCaractere(leitor, &cr); c != Fim && c != '\n'; c = LeCaractere(leitor, &cr)) {
            }
        } else if (!leitor.pulada && (linha.letters[0] == '#' || DaChave(linha))) {
            continue;
        }
        if (cod == Codificacao::Mista && !ValidaUtf8(leitor.bruta).Inteiro()) {
            std::string utf8;
            Codifica(&utf8, Codificacao::Utf8, leitor.bruta.data(), leitor.bruta.size());
            leitor.bruta.swap(utf8);
        }
        linhas.push_back(cod == Codificacao::Utf16 ? SemCrNoFim(leitor.bruta) : leitor.bruta);
    }
    return linhas;
}


// A file without a mark must not begin with the bytes of one.
bool ComecaComMarca(const std::string& bytes) {
    return bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
}

// The whole new contents of the file.
uint32_t MontaConteudo(const ArvorePalavras* arvore, const FormatoArquivo& formato, bool cabecalho,
                       const std::vector<std::string>& guardadas, std::string* saida) {
    saida->clear();
    const Codificacao cod = formato.codificacao;
    if (cod == Codificacao::Utf16) saida->append("\xFF\xFE", 2);
    if (formato.marcaUtf8) saida->append("\xEF\xBB\xBF", 3);
    if (cabecalho) {
        Codifica(saida, cod, "#LID 1046", 9);
        CodificaFimLinha(saida, formato);
    }
    uint32_t codigo = 0;
    Gravacao g{saida, formato};
    PercorreAVL(arvore->raiz, GravaNoArquivo, &g, nullptr, &codigo);
    // Kept lines whose end differs from the file's come last, so that the
    // file's first line end, and so its form, stays what it was. In an
    // 8-bit or UTF-8 file a kept line may end in a carriage return that is
    // part of it: only CR LF after it keeps it there. In UTF-16 a line's
    // carriage return counts among its 44 characters: a kept line that
    // fills them ends in LF alone.
    FormatoArquivo comCr = formato;
    comCr.crlf = true;
    const auto fimProprio = [&](const std::string& linha) -> int {
        if (cod == Codificacao::Utf16) return formato.crlf && linha.size() / 2 >= MaxCaracteresLinha ? 2 : 0;
        return !linha.empty() && linha.back() == '\r' && !formato.crlf ? 1 : 0;
    };
    for (int vez = 0; vez <= 2; ++vez) {
        for (const std::string& linha : guardadas) {
            const int fim = fimProprio(linha);
            if (fim != vez) continue;
            saida->append(linha);
            if (fim == 2) saida->append("\n\0", 2);
            else CodificaFimLinha(saida, fim == 1 ? comCr : formato);
        }
    }
    return codigo;
}

// The contents in a form the reading takes back as it was written: an
// 8-bit file whose bytes would read as UTF-8 is written as UTF-8, and a
// file without a byte-order mark that would begin like one gets the
// comment line first.
uint32_t ConteudoEstavel(const ArvorePalavras* arvore, FormatoArquivo* formato, bool cabecalho,
                         const std::vector<std::string>& guardadas, std::string* saida) {
    uint32_t codigo = MontaConteudo(arvore, *formato, cabecalho, guardadas, saida);
    if (!codigo && formato->codificacao == Codificacao::OitoBits && PareceUtf8(*saida)) {
        formato->codificacao = Codificacao::Utf8;
        codigo = MontaConteudo(arvore, *formato, cabecalho, guardadas, saida);
    }
    if (codigo || cabecalho || formato->codificacao == Codificacao::Utf16 || formato->marcaUtf8 ||
        !ComecaComMarca(*saida))
        return codigo;
    return MontaConteudo(arvore, *formato, true, guardadas, saida);
}

// The real path of an existing file; empty when there is none.
std::string CaminhoReal(const char* caminho) {
    // Freed also when the copy runs out of memory.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(caminho, nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

// A save that was killed may have left its temporary beside the list. A
// removal that cannot be made now is made by a later open or save.
void RemoveSobrasDe(const char* caminho) {
    try {
        const std::string real = CaminhoReal(caminho);
        if (!real.empty()) RemoveSobras(real);
    } catch (const std::bad_alloc&) {
    }
}

void LeArvore(ArvorePalavras* arvore, LeitorPalavras& leitor, uint32_t* err, uint32_t numero) {
    for (;;) {
        Palavra linha{};
        bool fim = false;
        LePalavraArquivo(leitor, &linha, err, &fim);
        if (*err || fim) return;
        if (linha.letters[0] == '#') continue;
        --linha.length;
        Palavra chave{};
        if (!Palavra2Chave(&linha, &chave, false)) {
            *err = ErroLeitura;
            return;
        }
        AcrescentaFim(&chave, err);
        if (*err) {
            *err = ErroPalavraLonga;
            return;
        }
        chave.number = numero;
        chave.info = 0;
        InsereAVL(arvore, &chave, err);
        if (*err) return;
    }
}

}  // namespace

void LePalavraArquivo(LeitorPalavras& leitor, Palavra* saida, uint32_t* err, bool* fim) {
    saida->length = 0;
    leitor.bruta.clear();
    leitor.pulada = false;
    if (leitor.codificacao == Codificacao::Mista) leitor.daLinha = CodificacaoDaLinha(leitor.arquivo);
    int primeiraSemByte = -1;
    int lidos = 0;
    for (;;) {
        bool cr = false;
        int c = LeCaractere(leitor, &cr);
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
            *err = ErroLeitura;
            return;
        }
        if (cr) continue;
        // A Ctrl-Z is no end of the file here: its line is kept as it
        // stands, and so is all that follows it.
        if (c == SemByte || c == kCtrlZ) {
            if (primeiraSemByte < 0) primeiraSemByte = saida->length;
            c = '?';  // no valid letter, should the line ever be used
        }
        saida->letters[saida->length++] = static_cast<char>(Minuscula(static_cast<unsigned char>(c)));
    }
    int n = saida->length;
    const void* barra = std::memchr(saida->letters, '|', n);
    if (barra) n = static_cast<int>(static_cast<const char*>(barra) - saida->letters);
    while (n > 0 && (saida->letters[n - 1] == ' ' || saida->letters[n - 1] == '\t')) --n;
    if ((primeiraSemByte >= 0 && primeiraSemByte < n) || std::memchr(saida->letters, ' ', n)) {
        leitor.pulada = saida->letters[0] != '#';  // a comment is no word that was skipped
        n = 0;
    }
    saida->letters[n++] = '#';
    saida->length = static_cast<uint8_t>(n);
}

void LeArquivoPalavras(ArvorePalavras* arvore, const char* caminho, uint32_t* err, uint32_t numero) {
    *err = 0;
    FormatoArquivo formato;
    std::FILE* f = caminho && *caminho ? AbreParaLer(caminho, &formato) : nullptr;
    if (!f) {
        *err = caminho && *caminho ? CodigoAbertura() : 1;
        return;
    }
    FechaNoFim arquivo(f);
    RemoveSobrasDe(caminho);
    LeitorPalavras leitor{f, formato.codificacao};
    try {
        LeArvore(arvore, leitor, err, numero);
    } catch (const std::bad_alloc&) {
        *err = static_cast<uint32_t>(ErroMemoria);
    }
    if (!arquivo.Fecha() && *err == 0) *err = ErroCaminho;
}

void GravaArquivoPalavras(const ArvorePalavras* arvore, const char* caminho, uint32_t* err, bool cabecalho,
                          const char* destinoEsperado) {
    *err = 0;
    if (!caminho || !*caminho) {
        *err = ErroCaminho;
        return;
    }
    // The new contents replace the file a link names, whole; never the file
    // of a link that took the place of the one read. The rename replaces
    // that real path itself, never what a link put there since points to.
    // A file the user may not write is left alone, whatever the folder
    // allows, and so is one that nobody may write, though root could.
    const std::string destino = CaminhoReal(caminho);
    if (destino.empty() || (destinoEsperado && destino != destinoEsperado)) {
        *err = ErroAbertura;
        return;
    }
    FormatoArquivo formato;
    std::FILE* antigo = AbreParaLer(destino.c_str(), &formato);
    if (!antigo) {
        *err = ErroAbertura;
        return;
    }
    std::vector<std::string> guardadas;
    struct stat st;
    {
        FechaNoFim fecha(antigo);
        guardadas = LinhasGuardadas(antigo, formato.codificacao);
        if (::fstat(::fileno(antigo), &st) != 0) st.st_mode = 0;
    }
    if (formato.codificacao == Codificacao::Mista) formato.codificacao = Codificacao::Utf8;
    if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) != 0) {
        *err = ErroAbertura;
        return;
    }
    std::string conteudo;
    if ((*err = ConteudoEstavel(arvore, &formato, cabecalho, guardadas, &conteudo))) return;
    const DonoArquivo dono{st.st_uid, st.st_gid, st.st_mode};
    *err = SubstituiArquivo(destino, dono, [&](std::FILE* f) -> uint32_t {
        return std::fwrite(conteudo.data(), 1, conteudo.size(), f) == conteudo.size() ? 0 : 3;
    });
}

// Reached by no export: kept as a designed part of the system.
void AcrescentaPalavraArquivo(const char* caminho, uint32_t* err, const char* palavra) {
    if (!caminho || !*caminho) {
        *err = ErroCaminho;
        return;
    }
    FormatoArquivo formato;
    std::FILE* f = AbreParaLer(caminho, &formato);
    if (!f) {
        *err = ErroAbertura;
        return;
    }
    // Does the file end in a line feed?
    const Codificacao cod = formato.codificacao;
    const long largura = cod == Codificacao::Utf16 ? 2 : 1;
    bool precisaQuebra = false;
    if (std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) >= largura + (cod == Codificacao::Utf16 ? 2 : 0) &&
        std::fseek(f, -largura, SEEK_END) == 0) {
        unsigned char u[2] = {0, 0};
        if (std::fread(u, 1, largura, f) == static_cast<std::size_t>(largura))
            precisaQuebra = !(u[0] == '\n' && u[1] == 0);
    }
    std::fclose(f);
    std::string linha;
    if (precisaQuebra) CodificaFimLinha(&linha, formato);
    Codifica(&linha, cod, palavra, std::strlen(palavra));
    CodificaFimLinha(&linha, formato);
    f = AbreArquivoRegular(caminho, ModoArquivo::Acrescimo);
    if (!f) {
        *err = ErroAbertura;
        return;
    }
    const bool ok = std::fwrite(linha.data(), 1, linha.size(), f) == linha.size();
    if (std::fclose(f) != 0 || !ok) *err = ErroEscrita;
}

}  // namespace cotejo
