/*
 * Turns a text listing of lexicon entries into a binary lexicon and puts it in place once it has
 * been read back and checked. CompilaListagem drives the work: LeListagem converts and checks the
 * lines, CompilaCadeias builds the image, and the engine opens a temporary copy. VerificaIdaEVolta
 * then compares its strings with the listing, and VerificaNoLexico tries the analysis entries
 * against it. The engine's open lexicon and error text are global state, so the engine is
 * initialised before the syntax checks, and the last two checks need a lexicon open. Messages are
 * gathered, so one run can report several bad lines.
 */
#include "Listagem.h"

#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Compilador.h"
#include "lexicon/Atributos.h"
#include "lexicon/Automato.h"
#include "lexicon/CadeiaJDV.h"
#include "lexicon/Consulta.h"
#include "lexicon/FormasSinteticas.h"
#include "lexicon/JDV.h"
#include "lexicon/LetrasValidas.h"
#include "lexicon/TabelaCategorias.h"
#include "review/AnaliseTexto.h"

namespace cotejo {

namespace {

// False when the encoding pair is unknown or the input has a sequence that cannot be converted;
// saida may then hold the part converted so far.
bool Converte(const char* de, const char* para, const std::string& entrada, std::string* saida) {
    iconv_t cd = iconv_open(para, de);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Room for the worst growth: the euro sign is one byte in Windows-1252 and three in UTF-8. The
    // extra 16 leave space even for empty input.
    saida->assign(entrada.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(entrada.data());
    std::size_t restam = entrada.size();
    char* out = saida->data();
    std::size_t livres = saida->size();
    // The second call, with null input, flushes what the converter still holds; livres then counts
    // the unused bytes to cut off.
    bool ok = iconv(cd, &in, &restam, &out, &livres) != std::size_t(-1) &&
              iconv(cd, nullptr, nullptr, &out, &livres) != std::size_t(-1);
    saida->resize(saida->size() - livres);
    iconv_close(cd);
    return ok;
}

// Falls back to the raw bytes, so that a message can still be made from text that does not
// convert.
std::string Utf8(const std::string& cp1252) {
    std::string s;
    return Converte("WINDOWS-1252", "UTF-8", cp1252, &s) ? s : cp1252;
}

std::string Mostra(const std::string& cadeia) { return "'" + Utf8(cadeia) + "'"; }

// Cuts silently at MaximoCadeiaJDV, which is why VerificaSintaxe rejects longer strings before any
// check calls this.
CadeiaJDV ParaCadeia(const std::string& s) {
    CadeiaJDV c;
    c.Tamanho = uint8_t(std::min<std::size_t>(s.size(), MaximoCadeiaJDV));
    std::memcpy(c.Letras, s.data(), c.Tamanho);
    return c;
}

std::string DaCadeia(const CadeiaJDV& c) { return std::string(c.Letras, c.Tamanho); }

// What the engine's internal-error texts mean to whoever wrote the listing.
std::string ExplicaErro(const std::string& texto) {
    // Keys are searched as substrings and the first match wins, so a key contained in another must
    // come after it. Literals such as "\xB3" "digo" are split because 'd' is a hexadecimal digit
    // and would be taken into the escape.
    static const std::pair<const char*, const char*> textos[] = {
        {"ExplodeEstrAnalitica-2", "o d\xC3\xADgito de leitura deve ser de 1 a 9"},
        {"ExplodeEstrAnalitica-3", "lista de componentes malformada ou com mais de 3 componentes"},
        {"ExplodeEstrAnalitica-4", "o par base 36 deve ter dois caracteres seguidos de ':'"},
        {"ExplodeEstrAnalitica-5", "o c\xC3\xB3" "digo decimal deve ter at\xC3\xA9 3 d\xC3\xADgitos seguidos de ':'"},
        {"Valor10", "d\xC3\xADgito decimal inv\xC3\xA1lido"},
        {"Valor36", "caractere base 36 inv\xC3\xA1lido (0-9, a-z)"},
        {"ExpandePalavra", "contagem de corte maior que a forma"},
        {"DeterminaCategoria", "letra de categoria desconhecida"},
        {"PegaMarcas", "c\xC3\xB3" "digo de estrutura acima do maior valor da categoria"},
        {"TrataEstrGramatical-2", "d\xC3\xADgito de pessoa inv\xC3\xA1lido"},
        {"TrataEstrGramatical-1", "entrada de estrutura ileg\xC3\xADvel"},
        {"estouro da cadeia", "cadeia longa demais"},
    };
    for (auto& [chave, explicacao] : textos)
        if (texto.find(chave) != std::string::npos) return explicacao;
    return "entrada malformada (" + texto + ")";
}

std::string TextoErro() { return TextoErroJDV ? Utf8(TextoErroJDV) : std::string(); }

bool EhBase36(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }

// The text after the last ':' must be a cut count and an ending, then '#';
// gives the word it stands for, or false.
bool FimComLema(const std::string& s, std::size_t base, std::string* lema) {
    // With "cantei:...:2ar#" and base 6, the cut 2 leaves "cant" and the ending gives "cantar".
    // base is the length of the text before the first ':'.
    std::size_t u = s.rfind(':');
    // Requires a character after the ':' before reading it. EhBase36 has vetted it by the time
    // Valor36 runs, so err is not looked at.
    if (u == std::string::npos || u + 2 >= s.size() + 1 || !EhBase36(s[u + 1])) return false;
    uint32_t err = 0;
    unsigned corte = Valor36(s[u + 1], &err);
    // Without this test base - corte would wrap round and substr would return the whole string.
    if (corte > base) return false;
    *lema = s.substr(0, base - corte);
    // Stops one short of the end to leave out the '#'. On an invalid letter lema keeps a partial
    // word, so callers use it only after true.
    for (std::size_t i = u + 2; i + 1 < s.size(); ++i) {
        if (!LetraValida[static_cast<uint8_t>(s[i])]) return false;
        *lema += s[i];
    }
    return true;
}

// A reading as the lookup starts it: form and category set, nothing else.
Descritor* NovaLeitura(const std::string& forma, uint32_t categoria) {
    // Returns null when memory runs out. The callers pass the result to DescartaLeitura when done.
    auto* d = static_cast<Descritor*>(std::calloc(1, sizeof(Descritor)));
    if (!d) return nullptr;
    d->Forma = strdup(forma.c_str());
    d->Categoria = categoria;
    // The character '0', not the zero byte that calloc left there.
    d->FormasProntas = '0';
    if (!d->Forma) {
        std::free(d);
        return nullptr;
    }
    return d;
}

// f is the index of the first ':': the reading digit is at f + 1, the category letter at f + 2 and
// the attribute code starts at f + 3. Returns an empty string when the entry is good, as the other
// checks do.
std::string VerificaAnalise(const std::string& s, std::size_t f) {
    uint32_t err = 0;
    LimpaErroJDV(&err);
    char letra = s[f + 2];
    uint8_t categoria = DeterminaCategoria(letra, &err);
    if (err) return "letra de categoria desconhecida " + Mostra(std::string(1, letra));
    CadeiaJDV e = ParaCadeia(s);
    // Categories from Ctr on are compound and have their components checked below; a category
    // without table rows has no code to match.
    if (categoria < Ctr && TabelaCategorias[categoria].NumLinhas) {
        uint8_t p = uint8_t(f + 3), tripla[3];
        DecodificaAtributos(categoria, &e, &p, tripla, &err);
        // A zero first element of the triple is taken as no matching row. If no later ':' exists,
        // fim is npos and the substr runs to the end of the string.
        if (tripla[0] == 0) {
            std::size_t fim = s.find(':', f + 3);
            return "c\xC3\xB3" "digo de atributos " + Mostra(s.substr(f + 3, fim - f - 3)) +
                   " n\xC3\xA3o corresponde a nenhuma linha da categoria " + Mostra(std::string(1, letra));
        }
    }
    Descritor d{};
    d.Categoria = categoria;
    EstrAnalitica partes;
    ExplodeEstrAnalitica(&d, &e, &partes, &err);
    if (err) return ExplicaErro(TextoErro());
    for (unsigned i = 0; i < partes.NumComponentes; ++i) {
        // A fresh flag per component, so the message can give its position.
        uint32_t errComp = 0;
        DeterminaCategoria(partes.Componentes[i].Categoria, &errComp);
        if (errComp)
            return "componente " + std::to_string(i + 1) + " com letra de categoria inv\xC3\xA1lida";
    }
    std::string lema;
    // The lemma is derived twice, by FimComLema from the last ':' and by the engine's own split,
    // and the two must agree.
    if (!FimComLema(s, f, &lema) || lema != DaCadeia(partes.Lema))
        return "o lema deve vir depois do \xC3\xBAltimo ':' (contagem de corte e termina\xC3\xA7\xC3\xA3o)";
    return "";
}

// For "casa::", a category letter, a code and ":0s#", the code lies between the letter and the
// third ':', and FimComLema gives the form "casas".
std::string VerificaForma(const std::string& s, std::size_t f) {
    uint32_t err = 0;
    // Exactly three also ensures that the search for fim succeeds: two are at f and f + 1, and
    // VerificaSintaxe has seen that f + 2 is not one.
    if (std::count(s.begin(), s.end(), ':') != 3) return "entrada de forma deve ser lema::categoria c\xC3\xB3" "digo:corte termina\xC3\xA7\xC3\xA3o";
    char letra = s[f + 2];
    uint8_t categoria = DeterminaCategoria(letra, &err);
    if (err) return "letra de categoria desconhecida " + Mostra(std::string(1, letra));
    std::size_t fim = s.find(':', f + 3);
    std::string codigo = s.substr(f + 3, fim - f - 3);
    const CategoriaTabela& t = TabelaCategorias[categoria];
    // A category without rows accepts just an empty code.
    bool achou = t.NumLinhas == 0 && codigo.empty();
    // Row codes take up to three characters and may lack a terminator, hence strnlen.
    for (unsigned r = 0; r < t.NumLinhas && !achou; ++r)
        achou = codigo == std::string(CodigoLinha(categoria, r), strnlen(CodigoLinha(categoria, r), 3));
    if (!achou)
        return "c\xC3\xB3" "digo " + Mostra(codigo) + " n\xC3\xA3o \xC3\xA9 uma linha da categoria " +
               Mostra(std::string(1, letra));
    std::string forma;
    if (!FimComLema(s, f, &forma)) return "a forma deve ser contagem de corte e termina\xC3\xA7\xC3\xA3o, at\xC3\xA9 o '#'";
    return "";
}

// Lets the engine parse the entry into a throwaway reading and translates its complaint. The
// category letter is at f + 3, a separator at f + 4 and the structures start at f + 5.
std::string VerificaEstrutura(const std::string& s, std::size_t f) {
    uint32_t err = 0;
    LimpaErroJDV(&err);
    // With a lemma of four letters f is 4, so the string needs at least ten characters for index 9
    // to exist.
    if (f + 5 >= s.size()) return "entrada de estrutura sem letra de categoria e separador";
    char letra = s[f + 3];
    uint8_t categoria = DeterminaCategoria(letra, &err);
    if (err) return "letra de categoria desconhecida " + Mostra(std::string(1, letra));
    if (categoria >= Ctr) return "categoria composta n\xC3\xA3o tem entrada de estrutura";
    Descritor* d = NovaLeitura("", categoria);
    if (!d) return "sem mem\xC3\xB3ria";
    const uint8_t zero[3] = {0, 0, 0};
    d->Atributos = AlocaRegistro(categoria, zero, &err);
    CadeiaJDV e = ParaCadeia(s);
    // Parsing needs the attribute record, so it is skipped if the allocation reported an error;
    // both cases share the message below.
    if (!err) LeEstrGramatical(d, true, &e, uint8_t(f + 5), &err);
    std::string erro = err ? ExplicaErro(TextoErro()) : "";
    DescartaLeitura(d);
    return erro;
}

// A form longer than the review reads is held by the lexicon but never
// matched by a review: the review cuts every word to that length.
void AvisaFormasLongas(const std::string& listagem, const std::vector<EntradaListagem>& entradas,
                       std::ostream& avisos) {
    // Strings are single-byte Windows-1252 here, so f counts letters; in UTF-8 accented ones would
    // count twice.
    const std::size_t maximo = AnaliseTexto::kMaxTextoItem;
    for (const auto& e : entradas) {
        const std::size_t f = e.Cadeia.find(':');
        // A digit after the first ':' marks an analysis entry. In the other kinds the text before
        // it is a lemma, which this limit does not concern.
        const bool analise = f + 1 < e.Cadeia.size() && e.Cadeia[f + 1] >= '1' && e.Cadeia[f + 1] <= '9';
        if (!analise || f <= maximo) continue;
        avisos << listagem << ":" << e.Linha << ": aviso: a forma " << Mostra(e.Cadeia.substr(0, f)) << " tem " << f
               << " letras; a revis\xC3\xA3o aceita palavras de at\xC3\xA9 " << maximo << "\n";
    }
}

}  // namespace

// Goes on after a bad line, so the caller gets the errors of the whole listing. The result depends
// on erros being empty, so messages already in it on entry also give false.
bool LeListagem(const std::string& caminho, std::vector<EntradaListagem>* entradas, std::vector<std::string>* erros) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        erros->push_back(caminho + ": n\xC3\xA3o foi poss\xC3\xADvel abrir a listagem");
        return false;
    }
    std::string linha;
    unsigned numero = 0;
    while (std::getline(arquivo, linha)) {
        // Counted before blank and comment lines are skipped, so messages give the line number of
        // the listing itself.
        ++numero;
        while (!linha.empty() && (linha.back() == '\r' || linha.back() == ' ' || linha.back() == '\t')) linha.pop_back();
        // No entry can start with '#', as it would have no form or lemma before the ':'.
        if (linha.empty() || linha[0] == '#') continue;
        std::string cp;
        auto erro = [&](const std::string& m) {
            erros->push_back(caminho + ":" + std::to_string(numero) + ": " + m);
        };
        if (!Converte("UTF-8", "WINDOWS-1252", linha, &cp)) {
            erro("n\xC3\xA3o \xC3\xA9 UTF-8 ou tem caractere que o Windows-1252 n\xC3\xA3o escreve");
            continue;
        }
        // The closing '#' is optional in the listing but required by the compiler.
        if (cp.back() != '#') cp += '#';
        bool ok = true;
        for (std::size_t i = 0; i < cp.size() && ok; ++i) {
            // Code 0 means the character has no letter code, and code 1 is the '#' terminator,
            // accepted at the last position alone.
            uint8_t codigo = MapaCodigos[static_cast<uint8_t>(cp[i])];
            if (codigo == 0) {
                erro("caractere " + Mostra(std::string(1, cp[i])) + " sem c\xC3\xB3" "digo de letra");
                ok = false;
            } else if (codigo == 1 && i + 1 != cp.size()) {
                erro("'#' s\xC3\xB3 pode terminar a cadeia");
                ok = false;
            } else {
                // Going to the code and back gives characters that share a code one spelling. The
                // later comparison with the strings read back and the removal of duplicates rely
                // on this.
                cp[i] = TabelaLetras[codigo];
            }
        }
        if (!ok) continue;
        std::string m = VerificaSintaxe(cp);
        if (!m.empty()) {
            erro(m);
            continue;
        }
        entradas->push_back({numero, cp});
    }
    return erros->empty();
}

// Chooses the check by what follows the first ':': a digit, two more ':' or one more. It looks at
// the string alone and needs no open lexicon.
std::string VerificaSintaxe(const std::string& s) {
    if (s.size() > MaximoCadeiaJDV)
        return "cadeia de " + std::to_string(s.size()) + " letras passa de " + std::to_string(MaximoCadeiaJDV);
    std::size_t f = s.find(':');
    if (f == std::string::npos || f == 0) return "cadeia sem forma ou lema antes do primeiro ':'";
    char a = s[f + 1];
    // '0' is let through although readings go from 1 to 9, so that the engine's specific message
    // is given instead of the general one.
    if (a >= '0' && a <= '9') return VerificaAnalise(s, f);
    // Must come before the form test, which would also accept a third ':' at f + 2.
    if (a == ':' && f + 2 < s.size() && s[f + 2] == ':') return VerificaEstrutura(s, f);
    if (a == ':' && f + 2 < s.size() && s[f + 2] != '#') return VerificaForma(s, f);
    return "nem entrada de an\xC3\xA1lise (forma:d\xC3\xADgito...), nem de forma (lema::...), nem de estrutura (lema:::...)";
}

// Needs the new lexicon open and a string that passed VerificaSintaxe. Form and structure entries
// return at once; for an analysis entry it follows the references that a lookup would need.
std::string VerificaNoLexico(const std::string& s) {
    std::size_t f = s.find(':');
    if (s[f + 1] < '1' || s[f + 1] > '9') return "";
    uint32_t err = 0;
    LimpaErroJDV(&err);
    uint8_t categoria = DeterminaCategoria(s[f + 2], &err);
    CadeiaJDV e = ParaCadeia(s);
    // For each component, finds the form that its lemma, category and code produce, then analyses
    // that form. One of the readings must lead back to the same lemma, or the compound would refer
    // to a word the lexicon cannot analyse.
    if (categoria >= Ctr) {
        Descritor d{};
        d.Categoria = categoria;
        EstrAnalitica partes;
        ExplodeEstrAnalitica(&d, &e, &partes, &err);
        for (unsigned i = 0; i < partes.NumComponentes && !err; ++i) {
            const ComponenteAnalitico& c = partes.Componentes[i];
            std::string lema = DaCadeia(c.Texto);
            std::string codigo(c.Codigo, strnlen(c.Codigo, 3));
            std::string nome = "componente " + std::to_string(i + 1) + " " + Mostra(lema);
            NoCadeia* achadas = nullptr;
            ProcuraFormaSintetica(&c.Texto, c.Categoria, c.Codigo, &achadas, &err);
            // Spells out the start of the entry to add, up to the ':' before the cut count.
            if (!err && !achadas) return nome + ": falta a entrada de forma " + Mostra(lema + "::" + c.Categoria + codigo + ":");
            ListaDescr* leituras = err ? nullptr : DeterminaListaDescrSintetica(&achadas->Cadeia, &err);
            bool doLema = false;
            for (Descritor* l = leituras; l; l = l->Proximo) doLema |= lema == l->Lema;
            // Both lists are released before the return below, whose message uses just local
            // copies.
            DescartaLista(leituras);
            LiberaListaCadeias(achadas);
            if (!err && !doLema)
                return nome + ": sua forma n\xC3\xA3o tem entrada de an\xC3\xA1lise de categoria " +
                       Mostra(std::string(1, c.Categoria)) + " e c\xC3\xB3" "digo " + Mostra(codigo) + " com esse lema";
        }
    }
    // The entry is then treated as a whole: a reading with its form and category is filled by
    // TrataAtributos.
    Descritor* d = NovaLeitura(s.substr(0, f), categoria);
    if (!d) return "sem mem\xC3\xB3ria";
    LimpaErroJDV(&err);
    TrataAtributos(d, &e, &err);
    std::string erro = err ? ExplicaErro(TextoErro()) : "";
    DescartaLeitura(d);
    return erro;
}

namespace {

// Passed through the enumeration as an untyped pointer. Esperadas is borrowed and must outlive the
// call; Proxima is the index of the next string expected.
struct ContextoIdaEVolta {
    const std::vector<std::string>* Esperadas;
    std::size_t Proxima;
    std::string Erro;
};

void ComparaCadeia(void* contexto, CadeiaJDV* s, uint32_t* err) {
    auto* c = static_cast<ContextoIdaEVolta*>(contexto);
    std::string lida = DaCadeia(*s);
    // The bound is tested first, so a string beyond the expected ones is a mismatch and not a read
    // past the end.
    if (c->Proxima >= c->Esperadas->size() || (*c->Esperadas)[c->Proxima] != lida) {
        c->Erro = "a leitura do l\xC3\xA9xico escrito d\xC3\xA1 " + Mostra(lida) + " onde se esperava " +
                  (c->Proxima < c->Esperadas->size() ? Mostra((*c->Esperadas)[c->Proxima]) : "o fim");
        *err = ErroInterno;
        return;
    }
    ++c->Proxima;
}

}  // namespace

// ordenadas must be in letter-code order without duplicates, since strings are compared by
// position. If a, b, c are expected and a, c are read, index 1 fails; if just a, b are read, the
// final count reports 2 of 3.
std::string VerificaIdaEVolta(const std::vector<std::string>& ordenadas) {
    ContextoIdaEVolta contexto{&ordenadas, 0, ""};
    CadeiaJDV s;
    s.Tamanho = 0;
    uint32_t err = 0;
    EnumeraCadeias(EstadoInicial(), ComparaCadeia, &contexto, FimCadeia, &s, &err);
    // Looked at before err, because a mismatch sets both and its own text says more.
    if (!contexto.Erro.empty()) return contexto.Erro;
    if (err) return "a leitura do l\xC3\xA9xico escrito falhou: " + TextoErro();
    if (contexto.Proxima != ordenadas.size())
        return "o l\xC3\xA9xico escrito d\xC3\xA1 " + std::to_string(contexto.Proxima) + " cadeias de " +
               std::to_string(ordenadas.size());
    return "";
}

namespace {

// Returns false so that a caller can record the message and leave in one statement.
bool Erro(std::vector<std::string>* erros, const std::string& mensagem) {
    erros->push_back(mensagem);
    return false;
}

bool GravaArquivo(const std::string& caminho, const std::vector<uint8_t>& imagem) {
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(imagem.data(), 1, imagem.size(), f) == imagem.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts,
    // since buffered bytes may fail to reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

// True means saida was replaced by the new lexicon; on failure an earlier file there is left as it
// was. erros should be empty on entry, as messages already in it make the run fail.
bool CompilaListagem(const std::string& listagem, const std::string& saida, const OpcoesCompilacao& opcoes,
                     std::vector<std::string>* erros, EstatisticasCompilacao* numeros) {
    uint32_t err = 0;
    InicializaJDV(&err);
    if (err) return Erro(erros, "o motor do l\xC3\xA9xico n\xC3\xA3o iniciou");
    std::vector<EntradaListagem> entradas;
    if (!LeListagem(listagem, &entradas, erros)) return false;
    if (opcoes.Avisos) AvisaFormasLongas(listagem, entradas, *opcoes.Avisos);

    std::vector<std::string> cadeias;
    cadeias.reserve(entradas.size());
    for (const auto& e : entradas) cadeias.push_back(e.Cadeia);
    std::vector<uint8_t> imagem;
    std::string erro;
    if (!CompilaCadeias(cadeias, opcoes, &imagem, numeros, &erro)) return Erro(erros, listagem + ": " + erro);

    // Beside the output, so that the rename stays within one file system; the process number keeps
    // simultaneous runs apart.
    std::string provisorio = saida + ".tmp" + std::to_string(getpid());
    if (!GravaArquivo(provisorio, imagem)) {
        std::remove(provisorio.c_str());
        return Erro(erros, saida + ": n\xC3\xA3o foi poss\xC3\xADvel escrever");
    }
    AbreDicBasico(provisorio.c_str(), &err);
    if (err) {
        std::remove(provisorio.c_str());
        return Erro(erros, saida + ": o l\xC3\xA9xico escrito n\xC3\xA3o carrega (c\xC3\xB3" "digo " + std::to_string(err) + ")");
    }
    // Compares by letter code and not by byte value, because the written lexicon is expected to
    // give its strings back in that order.
    auto porCodigos = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return MapaCodigos[static_cast<uint8_t>(x)] < MapaCodigos[static_cast<uint8_t>(y)];
        });
    };
    std::sort(cadeias.begin(), cadeias.end(), porCodigos);
    // unique removes just neighbours, so it has to follow the sort.
    cadeias.erase(std::unique(cadeias.begin(), cadeias.end()), cadeias.end());
    erro = VerificaIdaEVolta(cadeias);
    // Does not return here: the entries are still tried, and their messages name the lines
    // concerned.
    if (!erro.empty()) erros->push_back(listagem + ": " + erro);
    // Goes over entradas and not the sorted strings, because the line numbers are kept there.
    for (const auto& e : entradas) {
        std::string m = VerificaNoLexico(e.Cadeia);
        if (!m.empty()) erros->push_back(listagem + ":" + std::to_string(e.Linha) + ": " + m);
    }
    // The engine lets go of the temporary file before it is removed or renamed.
    FechaDicBasico();
    if (!erros->empty()) {
        std::remove(provisorio.c_str());
        return false;
    }
    if (std::rename(provisorio.c_str(), saida.c_str()) != 0) {
        std::remove(provisorio.c_str());
        return Erro(erros, saida + ": n\xC3\xA3o foi poss\xC3\xADvel escrever");
    }
    return true;
}

}  // namespace cotejo
