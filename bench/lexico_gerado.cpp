// Load time and lookups per second on a lexicon of more than 500,000 entry
// strings that this program generates and compiles itself.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Compilador.h"
#include "cotejo.h"
#include "lexicon/Automato.h"
#include "lexicon/JDV.h"

namespace {

// Syllables as Windows-1252 bytes: the accented ones are escaped, "\xE7\xE3" being "çã", so that
// the encoding of this source does not matter.
const char* const kSilabas[] = {"ba", "ca", "da", "fe", "ga", "la", "ma", "na", "pa", "ra", "sa", "ta", "va",
                                "be", "ce", "de", "le", "me", "ne", "pe", "re", "se", "te", "bi", "ci", "di",
                                "li", "mi", "ni", "pi", "ri", "si", "ti", "bo", "co", "lo", "mo", "no", "po",
                                "ro", "so", "to", "bu", "cu", "du", "lu", "mu", "nu", "pu", "ru", "su", "tu",
                                "\xE7\xE3", "lhe", "nha", "que", "gui", "tr\xEA", "cr\xED", "pl\xE1", "br\xF5"};

// The cut count and ending that turn `de` into `para`.
std::string Corte(const std::string& de, const std::string& para) {
    // From "bacos" to "baco" four bytes are shared and one is cut, giving "1"; from "baco" to
    // "bacos" nothing is cut, giving "0s".
    std::size_t comum = 0;
    while (comum < de.size() && comum < para.size() && de[comum] == para[comum]) ++comum;
    std::size_t corte = de.size() - comum;
    // The count must fit one character: 0 to 9 are digits, 10 is 'a', and 35 is the last that a
    // letter can hold.
    char c = corte < 10 ? char('0' + corte) : char('a' + corte - 10);
    return c + para.substr(comum);
}

// The strings handed to the compiler, and a sample of their forms for the lookup benchmark.
struct Gerado {
    std::vector<std::string> cadeias;
    std::vector<std::string> formas;  // words to look up
};

// Built on the first call and shared from then on. The fixed seed, with plain remainders instead
// of a library distribution, gives the same lexicon on every run.
const Gerado& Lexico() {
    static const Gerado g = [] {
        Gerado r;
        std::mt19937 aleatorio(20261219);
        std::set<std::string> radicais;
        // Draws stems of 2 to 4 syllables until one is new. Two syllables give only 61 * 61 =
        // 3,721 stems, but the longer ones leave ample room for the 72,000 needed.
        auto novo = [&] {
            for (;;) {
                std::string s;
                unsigned n = 2 + aleatorio() % 3;
                for (unsigned i = 0; i < n; ++i) s += kSilabas[aleatorio() % (sizeof kSilabas / sizeof *kSilabas)];
                if (radicais.insert(s).second) return s;
            }
        };
        // A decimal code on some readings keeps the entries from being all alike.
        auto analise = [&](const std::string& forma, const char* codigo, const std::string& lema) {
            std::string decimal = aleatorio() % 4 == 0 ? std::to_string(aleatorio() % 1000) : "";
            // With no decimal, "bacos" read as c2n of "baco" becomes "bacos:1c2n:::1#".
            r.cadeias.push_back(forma + ":1" + codigo + "::" + decimal + ":" + Corte(forma, lema) + "#");
            // Samples a form when its reading brings the string count to a multiple of 97, so
            // every word looked up has a reading in the lexicon.
            if (r.cadeias.size() % 97 == 0) r.formas.push_back(forma);
        };
        // The opposite direction, from lemma to form: "baco" with c2n and "bacos" becomes
        // "baco::c2n:0s#".
        auto forma = [&](const std::string& lema, const char* codigo, const std::string& f) {
            r.cadeias.push_back(lema + "::" + codigo + ":" + Corte(lema, f) + "#");
        };
        // The three loops make 536,000 strings: 40,000 stems with 4 each, 20,000 with 8 and 12,000
        // with 18.
        for (int i = 0; i < 40000; ++i) {
            std::string l = novo() + "o";
            analise(l, "c1n", l);
            analise(l + "s", "c2n", l);
            forma(l, "c1n", l);
            forma(l, "c2n", l + "s");
        }
        for (int i = 0; i < 20000; ++i) {
            std::string f = novo(), l = f + "o";
            const std::pair<const char*, std::string> flexoes[] = {
                {"b1n", l}, {"b2n", l + "s"}, {"b3n", f + "a"}, {"b4n", f + "as"}};
            for (auto& [codigo, x] : flexoes) {
                analise(x, codigo, l);
                forma(l, codigo, x);
            }
        }
        for (int i = 0; i < 12000; ++i) {
            std::string s = novo(), v = s + "ar";
            const std::pair<const char*, std::string> flexoes[] = {
                {"eaa1", s + "o"},    {"eaa2", s + "as"},   {"eaa3", s + "a"},    {"eaa4", s + "amos"},
                {"eaa5", s + "ais"},  {"eaa6", s + "am"},   {"ee", s + "ando"},   {"ef1", s + "ado"}};
            for (auto& [codigo, x] : flexoes) {
                analise(x, codigo, v);
                forma(v, codigo, x);
            }
            analise(v, "edi1", v);
            r.cadeias.push_back(v + ":::e:1#");
        }
        return r;
    }();
    return g;
}

// Compiles and writes the lexicon once, on the first call. An empty path stands for failure and is
// kept as well, so a failed attempt is not repeated.
const std::string& Arquivo() {
    static const std::string caminho = [] {
        std::vector<uint8_t> imagem;
        std::string erro;
        if (!cotejo::CompilaCadeias(Lexico().cadeias, {}, &imagem, nullptr, &erro)) return std::string();
        // A fresh name: another user's leftover file cannot be in the way.
        const char* tmp = std::getenv("TMPDIR");
        std::string c = std::string(tmp && *tmp ? tmp : "/tmp") + "/cotejo-bench-lexico-XXXXXX";
        // mkstemp creates the file and writes the chosen name over the X's, hence the writable
        // c.data().
        const int fd = ::mkstemp(c.data());
        if (fd < 0) return std::string();
        // Once fdopen succeeds the stream owns the descriptor and fclose closes both; only on
        // failure is fd closed by hand.
        std::FILE* f = ::fdopen(fd, "wb");
        if (!f) {
            ::close(fd);
            return std::string();
        }
        std::fwrite(imagem.data(), 1, imagem.size(), f);
        std::fclose(f);
        return c;
    }();
    return caminho;
}

// Called ahead of the timed loops, so that making the file is not counted in the load or lookup
// times.
bool Pronto(benchmark::State& estado) {
    if (Arquivo().empty()) {
        estado.SkipWithError("the generated lexicon could not be written");
        return false;
    }
    return true;
}

void BM_CompilaLexico(benchmark::State& estado) {
    for (auto _ : estado) {
        std::vector<uint8_t> imagem;
        std::string erro;
        benchmark::DoNotOptimize(cotejo::CompilaCadeias(Lexico().cadeias, {}, &imagem, nullptr, &erro));
    }
    estado.counters["cadeias"] = double(Lexico().cadeias.size());
}
BENCHMARK(BM_CompilaLexico)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each iteration is a full open and close, so that the next one starts with no lexicon open.
void BM_CarregaLexico(benchmark::State& estado) {
    if (!Pronto(estado)) return;
    uint32_t err = 0;
    for (auto _ : estado) {
        cotejo::AbreDicBasico(Arquivo().c_str(), &err);
        if (err) {
            estado.SkipWithError("the generated lexicon does not load");
            return;
        }
        cotejo::FechaDicBasico();
    }
    estado.counters["cadeias"] = double(Lexico().cadeias.size());
    estado.counters["paginas"] = double(cotejo::LeU16(cotejo::LexicoBasico.Cabecalho + cotejo::PosicaoNumPaginas));
}
BENCHMARK(BM_CarregaLexico)->Unit(benchmark::kMillisecond);

void BM_ConsultaLexico(benchmark::State& estado) {
    if (!Pronto(estado)) return;
    // The library may call this function several times while it settles the iteration count. The
    // static opens the lexicon on the first call only, and later calls reuse its result.
    static const int aberto = [] {
        if (VorInic(0, "/dev/null", nullptr) != 0) return -1;
        return VorAbrirDicBas(Arquivo().c_str(), 0);
    }();
    if (aberto != 0) {
        estado.SkipWithError("the generated lexicon does not open");
        return;
    }
    const auto& formas = Lexico().formas;
    for (auto _ : estado) {
        for (const auto& p : formas) {
            // The list is released within the loop, so the time per word is that of a lookup and
            // its release.
            ListaDescr* l = VorMostraCategoria(p.c_str());
            benchmark::DoNotOptimize(l);
            VorLiberaCategoria(l);
        }
    }
    estado.SetItemsProcessed(estado.iterations() * int64_t(formas.size()));
}
BENCHMARK(BM_ConsultaLexico);

}  // namespace

// A main of its own, for the set-up before the benchmarks and the removal of the temporary file
// after them.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    uint32_t err = 0;
    // The compile and load benchmarks call the inner functions without going through VorInic, so
    // the tables are set up here first.
    cotejo::InicializaCorretor(&err);
    cotejo::InicializaJDV(&err);
    benchmark::RunSpecifiedBenchmarks();
    // The file must last until the benchmarks end, since the load benchmark opens it again by name
    // in each iteration.
    if (!Arquivo().empty()) std::remove(Arquivo().c_str());
    benchmark::Shutdown();
    return 0;
}
