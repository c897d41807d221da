// The measurer of one build: its lookups and its review, through the C
// interface, with that build's own library linked in. compara.py compiles
// this one source against each build's static library, so that a build and
// the base it is compared with run the very same measuring code.
//
//   cotejo-medidor leituras --lexico L --aff A --aff-sem-break B --dic D --lista W --texto T --hifen H --saida DIR
//                           [--repeticoes R]
//   cotejo-medidor revisao  --lexico L --frases F --saida DIR
//   cotejo-medidor reexame  --lexico L --frases F --indices I --saida DIR
//
// Every input X is given twice, one line each, with the same lines:
// X.cp1252 as the library reads it and X.txt in UTF-8 for hunspell.
// `revisao` takes its turns from standard input: a line "i j" reviews
// sentences i to j-1 and answers "pronto" once their lines are written.
// `reexame` reviews the sentences named in I again with the node cap lifted.
#include <hunspell.hxx>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Opcoes.h"
#include "cotejo.h"
// The budget of this build: its limits and the counters of the last parse
// run. Older builds kept them in globals; newer ones in the run, which
// reports them where the medidor asks.
#if __has_include("parser/BuscaCasamento.h")
#include "parser/BuscaCasamento.h"
#define COTEJO_BUSCA_NA_REVISAO 1
#else
#include "parser/Orcamento.h"
#endif

namespace {

#ifdef COTEJO_BUSCA_NA_REVISAO
cotejo::ContasBusca g_contas;
void PedeContas() { cotejo::LimitesPadrao.relatorio = &g_contas; }
void ContasDaBusca(uint64_t* passos, uint64_t* nos, bool* porNos) {
    *passos = g_contas.passos;
    *nos = g_contas.nos;
    *porNos = g_contas.nosEsgotados;
}
// The cap on the nodes' memory too: it is the one that binds.
void TiraTetoNos(uint64_t teto) { cotejo::LimitesPadrao.nos = cotejo::LimitesPadrao.memoriaNos = teto; }
#else
void PedeContas() {}
// These builds cap only the count of nodes, which the caller compares.
void ContasDaBusca(uint64_t* passos, uint64_t* nos, bool* porNos) {
    *passos = cotejo::PassosCasamento;
    *nos = cotejo::NosCriados;
    *porNos = false;
}
void TiraTetoNos(uint64_t teto) { cotejo::DefineOrcamentoBusca(0, teto); }
#endif

using opcoes::Exige;
using opcoes::Numero;
using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point a, Relogio::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

std::vector<std::string> LeLinhas(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    if (!f) {
        std::cerr << "cotejo-medidor: " << caminho << " não abriu\n";
        std::exit(2);
    }
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
}

// A word in the library's encoding and in hunspell's.
struct Palavra {
    std::string cp, utf8;
};

std::vector<Palavra> LePalavras(const std::string& base) {
    std::vector<std::string> cp = LeLinhas(base + ".cp1252"), utf8 = LeLinhas(base + ".txt");
    if (cp.size() != utf8.size()) {
        std::cerr << "cotejo-medidor: " << base << ": as duas codificações não têm as mesmas linhas\n";
        std::exit(2);
    }
    std::vector<Palavra> v(cp.size());
    for (size_t i = 0; i < cp.size(); ++i) v[i] = {cp[i], utf8[i]};
    return v;
}

// The process's resident-memory figures in KiB (VmRSS now, VmHWM the peak).
long MemoriaKiB(const char* campo) {
    std::ifstream f("/proc/self/status");
    size_t n = std::strlen(campo);
    for (std::string l; std::getline(f, l);)
        if (l.compare(0, n, campo) == 0 && l.size() > n && l[n] == ':') return std::strtol(l.c_str() + n + 1, nullptr, 10);
    return -1;
}

bool IniciaCotejo(const std::string& lexico, ListaSugestoes* buffer, const char* traco) {
    if (VorInic(0, traco, buffer) != 0 || VorMensagens() != 0 || VorAbrirDicBas(lexico.c_str(), 0) != 0) {
        std::cerr << "cotejo-medidor: o léxico " << lexico << " não abriu\n";
        return false;
    }
    return true;
}

bool TemLeituras(const std::string& cp) {
    ListaDescr* l = VorMostraCategoria(cp.c_str());
    VorLiberaCategoria(l);
    return l != nullptr;
}

template <class F>
double Passada(const std::vector<Palavra>& v, F f, size_t* aceitas) {
    *aceitas = 0;
    auto t0 = Relogio::now();
    for (const Palavra& p : v) *aceitas += f(p);
    return Segundos(t0, Relogio::now());
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// hunspell with affix file B, a copy of the dictionary's affix file with its BREAK
// rules replaced by "BREAK 0", must do no breaking at all: a word it accepts
// only in parts is rejected, and hyphenated words of the dictionary and of
// its affixes are still accepted. Else its verdicts would not tell the two
// kinds apart.
bool SemBreakConfere(Hunspell& sem_break) {
    bool ok = !sem_break.spell(std::string("não-livre"));
    for (std::string w : {"guarda-chuva", "sub-rede", "fazê-lo"}) ok = ok && sem_break.spell(w);
    if (!ok)
        std::cerr << "cotejo-medidor: sem as regras BREAK, hunspell ainda quebra palavras ou rejeita palavras "
                     "inteiras\n";
    return ok;
}

// Lookups on the word list, timed beside hunspell's check in turns; which
// running-text words have readings; and the hyphenated tokens of the text,
// with hunspell's verdict, its verdict without its BREAK rules (only whole
// words of its dictionary and affixes) and whether they have readings as
// whole words.
int Leituras(const opcoes::Opcoes& op) {
    std::string dir = Exige(op, "saida");
    int repeticoes = static_cast<int>(std::max(1L, Numero(op, "repeticoes", 3)));
    Hunspell hs(Exige(op, "aff").c_str(), Exige(op, "dic").c_str());
    Hunspell sem_break(Exige(op, "aff-sem-break").c_str(), Exige(op, "dic").c_str());
    if (!SemBreakConfere(sem_break)) return 1;
    ListaSugestoes buffer{};
    if (!IniciaCotejo(Exige(op, "lexico"), &buffer, "/dev/null")) return 1;
    std::vector<Palavra> lista = LePalavras(Exige(op, "lista"));
    std::vector<double> tl, th;
    size_t achadas = 0, aceitas = 0;
    for (int r = 0; r < repeticoes; ++r) {
        tl.push_back(Passada(lista, [](const Palavra& p) { return TemLeituras(p.cp); }, &achadas));
        th.push_back(Passada(lista, [&hs](const Palavra& p) { return hs.spell(p.utf8); }, &aceitas));
    }
    std::ofstream(dir + "/leituras.tsv") << "lista_palavras\t" << lista.size() << "\n"
                                         << "lista_leituras_s\t" << Mediana(tl) << "\n"
                                         << "lista_leituras_achadas\t" << achadas << "\n"
                                         << "lista_hunspell_s\t" << Mediana(th) << "\n"
                                         << "lista_hunspell_aceitas\t" << aceitas << "\n";
    std::ofstream vs(dir + "/texto_leituras.tsv");
    for (const Palavra& p : LePalavras(Exige(op, "texto"))) vs << TemLeituras(p.cp) << "\n";
    std::ofstream hf(dir + "/hifen_leituras.tsv");
    for (const Palavra& p : LePalavras(Exige(op, "hifen")))
        hf << hs.spell(p.utf8) << "\t" << sem_break.spell(p.utf8) << "\t" << TemLeituras(p.cp) << "\n";
    VorFechaJDV();
    return 0;
}

// Whether the review whose trace is in the file had its parse search cut;
// empties the file for the next review.
bool BuscaCortada(const std::string& traco) {
    bool cortada = false;
    {
        std::ifstream f(traco, std::ios::binary);
        for (std::string l; !cortada && std::getline(f, l);) cortada = l.find("Busca interrompida") != std::string::npos;
    }
    std::ofstream(traco, std::ios::binary | std::ios::trunc);
    return cortada;
}

double Microssegundos(const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; }

double CpuMicrossegundos() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// One review, timed on the wall clock and in CPU time (user and system
// apart), with the counters its parse run left: one line of the output.
void RevisaUma(const std::string& frase, size_t i, const std::string& traco, std::ostream& saida) {
    rusage ua{}, ub{};
    getrusage(RUSAGE_SELF, &ua);
    double ca = CpuMicrossegundos();
    auto a = Relogio::now();
    int r = VorRevisar(frase.c_str(), 0, 0, 0xFFFFFFFF);
    double us = Segundos(a, Relogio::now()) * 1e6;
    double cpu = CpuMicrossegundos() - ca;
    getrusage(RUSAGE_SELF, &ub);
    uint64_t passos = 0, nos = 0;
    bool porNos = false;
    ContasDaBusca(&passos, &nos, &porNos);
    saida << i << "\t" << us << "\t" << cpu << "\t" << Microssegundos(ub.ru_utime) - Microssegundos(ua.ru_utime) << "\t"
          << Microssegundos(ub.ru_stime) - Microssegundos(ua.ru_stime) << "\t" << r << "\t" << frase.size() << "\t"
          << BuscaCortada(traco) << "\t" << passos << "\t" << nos << "\t" << porNos << "\n"
          << std::flush;
}

// Starts a review process: the library, its trace file, the sentences, and
// the figures that hold for the whole process.
bool IniciaRevisao(const opcoes::Opcoes& op, const char* nome, std::string* traco,
                   std::vector<std::string>* frases) {
    std::string dir = Exige(op, "saida");
    std::ofstream res(dir + "/" + nome + ".tsv");
    res << "rss_inicio_kib\t" << MemoriaKiB("VmRSS") << "\n";
    static ListaSugestoes buffer{};
    *traco = dir + "/" + nome + ".traco.txt";
    std::ofstream(*traco, std::ios::binary | std::ios::trunc);
    if (!IniciaCotejo(Exige(op, "lexico"), &buffer, traco->c_str())) return false;
    PedeContas();
    *frases = LeLinhas(Exige(op, "frases") + ".cp1252");
    res << "rss_lexico_kib\t" << MemoriaKiB("VmRSS") << "\n"
        << "frases\t" << frases->size() << "\n"
        << "orcamento_passos\t" << cotejo::kOrcamentoBusca << "\n"
        << "teto_nos\t" << cotejo::kMaxNosBusca << "\n";
    return true;
}

// Reviews the sentences one call each, in the turns the caller hands out,
// in a process of its own so that its memory and CPU time are the
// review's. Each sentence's line is appended and flushed as it ends, so
// that the caller can stop a sentence that does not end and go on after it.
int Revisao(const opcoes::Opcoes& op) {
    std::string traco;
    std::vector<std::string> frases;
    if (!IniciaRevisao(op, "revisao", &traco, &frases)) return 1;
    std::ofstream cada(Exige(op, "saida") + "/frases_revistas.tsv", std::ios::app);
    for (size_t de, ate; std::cin >> de >> ate;) {
        for (size_t i = de; i < ate && i < frases.size(); ++i) RevisaUma(frases[i], i, traco, cada);
        std::cout << "pronto" << std::endl;
    }
    VorFechaJDV();
    return 0;
}

// The sentences named again, with the node cap lifted and the step budget
// as it is: whether a search that the cap cut would have ended within the
// steps. Its memory is bounded from outside, so that a search that makes
// nodes without end fails to allocate instead of taking the machine.
int Reexame(const opcoes::Opcoes& op) {
    constexpr uint64_t kSemTeto = uint64_t{1} << 40;
    constexpr rlim_t kMemoria = rlim_t{6} << 30;
    rlimit limite{kMemoria, kMemoria};
    setrlimit(RLIMIT_AS, &limite);
    std::string traco;
    std::vector<std::string> frases;
    if (!IniciaRevisao(op, "reexame", &traco, &frases)) return 1;
    TiraTetoNos(kSemTeto);
    std::ofstream cada(Exige(op, "saida") + "/frases_reexaminadas.tsv");
    for (const std::string& l : LeLinhas(Exige(op, "indices"))) {
        size_t i = std::strtoul(l.c_str(), nullptr, 10);
        if (i < frases.size()) RevisaUma(frases[i], i, traco, cada);
    }
    VorFechaJDV();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string comando = argc > 1 ? argv[1] : "";
    auto op = opcoes::Le(argc, argv);
    if (comando == "leituras") return Leituras(op);
    if (comando == "revisao") return Revisao(op);
    if (comando == "reexame") return Reexame(op);
    std::cerr << "uso: cotejo-medidor leituras|revisao|reexame --opcao valor ...\n";
    return 2;
}
