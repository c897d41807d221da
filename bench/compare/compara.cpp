// Side-by-side harness: cotejo and hunspell measured in one process, on the
// same words, with the same clock, so that their figures compare.
//
//   cotejo-compara grafia  --lexico L --aff A --dic D --lista W --texto T --saida DIR
//                          [--erros N] [--semente S] [--repeticoes R] [--processos N]
//
// Inputs are UTF-8, one word a line. Results go to DIR as tab-separated
// files that compara.py turns into the report. The review and the lookups
// of each side of a comparison are medidor.cpp's.
#include <hunspell.hxx>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Conversao.h"
#include "Opcoes.h"
#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"

namespace {

using opcoes::Exige;
using opcoes::Numero;
using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point a, Relogio::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

struct Palavra8 {
    std::string utf8;
    std::string cp;  // the same word in Windows-1252, as the library reads it
};

// Lines that Windows-1252 cannot write are left out, so both checkers see
// exactly the same words.
std::vector<Palavra8> LeLista(const std::string& caminho, size_t* descartadas) {
    std::ifstream f(caminho);
    std::vector<Palavra8> v;
    std::string linha;
    *descartadas = 0;
    while (std::getline(f, linha)) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.empty()) continue;
        Palavra8 p{linha, {}};
        if (!ParaWindows1252(linha, &p.cp)) {
            ++*descartadas;
            continue;
        }
        v.push_back(std::move(p));
    }
    return v;
}

// Starts the library the way a host does: trace, messages, lexicon.
bool IniciaCotejo(const std::string& lexico, ListaSugestoes* buffer) {
    if (VorInic(0, "/dev/null", buffer) != 0) {
        std::cerr << "cotejo-compara: VorInic falhou\n";
        return false;
    }
    VorMensagens();
    std::string cp;
    if (!ParaWindows1252(lexico, &cp) || VorAbrirDicBas(cp.c_str(), 0) != 0) {
        std::cerr << "cotejo-compara: o léxico " << lexico << " não abriu\n";
        return false;
    }
    return true;
}

bool CotejoAceita(const std::string& cp) {
    return cotejo::VerificadorGlobal.PalavraErrada(cp.c_str(), 0, 0xFFFFFFFF) == 0;
}

// A host's lookup: the word's readings through the export, then freed.
bool CotejoTemLeituras(const std::string& cp) {
    ListaDescr* l = VorMostraCategoria(cp.c_str());
    VorLiberaCategoria(l);
    return l != nullptr;
}

// splitmix64: a fixed seed gives the same misspellings on every machine.
struct Sorteio {
    uint64_t estado;
    uint64_t Proximo() {
        uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t Ate(size_t n) { return static_cast<size_t>(Proximo() % n); }
};

// Windows-1252 lower-case letters with a diacritic and their bare letter;
// the cedilla is a letter of its own, not an accent, and stays.
char SemAcento(unsigned char c) {
    static const char* const com = "\xE0\xE1\xE2\xE3\xE4\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC";
    static const char* const sem = "aaaaaeeeeiiiiooooouuuu";
    const char* p = std::strchr(com, c);
    return (c && p) ? sem[p - com] : static_cast<char>(c);
}

bool MinusculaSimples(const std::string& cp) {
    for (unsigned char c : cp)
        if (!((c >= 'a' && c <= 'z') || c == 0xE7 || SemAcento(c) != static_cast<char>(c))) return false;
    return true;
}

enum Tipo { Transposicao, Omissao, Troca, Insercao, Acento, NumTipos };
const char* const NomeTipo[NumTipos] = {"transposicao", "omissao", "troca", "insercao", "acento"};

std::string Edita(const std::string& w, Tipo tipo, Sorteio& s) {
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz";
    std::string e = w;
    switch (tipo) {
    case Transposicao: {
        size_t i = s.Ate(w.size() - 1);
        std::swap(e[i], e[i + 1]);
        break;
    }
    case Omissao:
        e.erase(s.Ate(w.size()), 1);
        break;
    case Troca:
        e[s.Ate(w.size())] = letras[s.Ate(26)];
        break;
    case Insercao:
        e.insert(e.begin() + static_cast<long>(s.Ate(w.size() + 1)), letras[s.Ate(26)]);
        break;
    default:
        for (char& c : e) c = SemAcento(static_cast<unsigned char>(c));
        break;
    }
    return e;
}

struct Erro {
    Tipo tipo;
    Palavra8 errada, certa;
};

// Misspellings of words both checkers accept that both reject, the same
// number of each kind.
std::vector<Erro> GeraErros(const std::vector<Palavra8>& lista, const std::vector<bool>& aceitaCotejo,
                            const std::vector<bool>& aceitaHunspell, Hunspell& hs, size_t total, uint64_t semente) {
    std::vector<size_t> base, acentuadas;
    for (size_t i = 0; i < lista.size(); ++i) {
        const std::string& cp = lista[i].cp;
        if (cp.size() < 4 || !aceitaCotejo[i] || !aceitaHunspell[i] || !MinusculaSimples(cp)) continue;
        base.push_back(i);
        bool acento = false;
        for (unsigned char c : cp) acento = acento || SemAcento(c) != static_cast<char>(c);
        if (acento) acentuadas.push_back(i);
    }
    std::set<std::string> conhecidas;
    for (const auto& p : lista) conhecidas.insert(p.cp);
    Sorteio s{semente};
    std::vector<Erro> erros;
    std::set<std::string> vistas;
    size_t porTipo = (total + NumTipos - 1) / NumTipos;
    for (int t = 0; t < NumTipos; ++t) {
        const auto& fonte = t == Acento ? acentuadas : base;
        size_t feitos = 0;
        for (size_t tentativa = 0; feitos < porTipo && tentativa < porTipo * 50 && !fonte.empty(); ++tentativa) {
            const Palavra8& certa = lista[fonte[s.Ate(fonte.size())]];
            std::string cp = Edita(certa.cp, static_cast<Tipo>(t), s);
            if (cp == certa.cp || conhecidas.count(cp) || !vistas.insert(cp).second) continue;
            Palavra8 errada{ParaUtf8(cp), cp};
            if (CotejoAceita(cp) || hs.spell(errada.utf8)) continue;
            erros.push_back({static_cast<Tipo>(t), errada, certa});
            ++feitos;
        }
    }
    return erros;
}

// One engine's timed passes over a list; the verdicts of its first pass.
struct Passadas {
    std::vector<double> tempos;
    size_t aceitas = 0;
    std::vector<bool> veredito;
    double Mediana() const {
        std::vector<double> t = tempos;
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }
};

template <class F>
void Passa(const std::vector<Palavra8>& lista, F aceita, Passadas* p) {
    const bool primeira = p->tempos.empty();
    if (primeira) p->veredito.assign(lista.size(), false);
    size_t aceitas = 0;
    auto t0 = Relogio::now();
    for (size_t i = 0; i < lista.size(); ++i) {
        bool a = aceita(lista[i]);
        aceitas += a;
        if (primeira) p->veredito[i] = a;
    }
    p->tempos.push_back(Segundos(t0, Relogio::now()));
    p->aceitas = aceitas;
}

// Hunspell's suggestions take most of the run, so they may be timed in
// several processes at once, each over its share of the words; every call
// is still timed alone. Processes, not threads: hunspell bounds its search
// by the process's CPU time (clock()), which threads would share.
void MedeHunspell(const std::vector<Erro>& erros, Hunspell& hs, int processos, const std::string& dir,
                  std::ofstream& lat) {
    struct Medida {
        double us = 0;
        size_t sugestoes = 0;
        bool acerto = false;
    };
    processos = std::max(1, processos);
    auto parte = [&](int p) {
        std::vector<std::pair<size_t, Medida>> v;
        for (size_t i = static_cast<size_t>(p); i < erros.size() && i < 20; i += static_cast<size_t>(processos))
            hs.suggest(erros[i].errada.utf8);
        for (size_t i = static_cast<size_t>(p); i < erros.size(); i += static_cast<size_t>(processos)) {
            auto a = Relogio::now();
            std::vector<std::string> sug = hs.suggest(erros[i].errada.utf8);
            double us = Segundos(a, Relogio::now()) * 1e6;
            v.push_back({i, {us, sug.size(), std::find(sug.begin(), sug.end(), erros[i].certa.utf8) != sug.end()}});
        }
        return v;
    };
    std::vector<pid_t> filhos;
    for (int p = 1; p < processos; ++p) {
        pid_t pid = fork();
        if (pid == 0) {
            std::ofstream f(dir + "/hunspell." + std::to_string(p) + ".tsv");
            for (const auto& [i, m] : parte(p)) f << i << "\t" << m.us << "\t" << m.sugestoes << "\t" << m.acerto << "\n";
            f.close();
            _exit(f ? 0 : 1);
        }
        if (pid > 0) filhos.push_back(pid);
    }
    std::vector<Medida> medidas(erros.size());
    std::vector<bool> feita(erros.size(), false);
    for (const auto& [i, m] : parte(0)) medidas[i] = m, feita[i] = true;
    for (size_t k = 0; k < filhos.size(); ++k) {
        int estado = 0;
        waitpid(filhos[k], &estado, 0);
        std::string caminho = dir + "/hunspell." + std::to_string(k + 1) + ".tsv";
        std::ifstream f(caminho);
        size_t i;
        Medida m;
        while (f >> i >> m.us >> m.sugestoes >> m.acerto)
            if (i < erros.size()) medidas[i] = m, feita[i] = true;
        std::remove(caminho.c_str());
    }
    for (size_t i = 0; i < erros.size(); ++i)
        if (feita[i])
            lat << "hunspell\t" << NomeTipo[erros[i].tipo] << "\t" << medidas[i].us << "\t" << medidas[i].sugestoes
                << "\t" << medidas[i].acerto << "\n";
}

int Grafia(const opcoes::Opcoes& op) {
    std::string dir = Exige(op, "saida");
    int repeticoes = static_cast<int>(Numero(op, "repeticoes", 3));
    ListaSugestoes buffer{};
    if (!IniciaCotejo(Exige(op, "lexico"), &buffer)) return 1;
    auto t0 = Relogio::now();
    Hunspell hs(Exige(op, "aff").c_str(), Exige(op, "dic").c_str());
    double cargaHunspell = Segundos(t0, Relogio::now());

    std::ofstream res(dir + "/grafia.tsv");
    res << "carga_hunspell_s\t" << cargaHunspell << "\n";
    std::vector<Palavra8> lista;
    std::vector<bool> aceitaCotejo, aceitaHunspell;
    for (const char* nome : {"lista", "texto"}) {
        size_t descartadas = 0;
        std::vector<Palavra8> palavras = LeLista(Exige(op, nome), &descartadas);
        std::string pre = nome;
        // The passes alternate, so that a change of the machine's load falls on each engine alike.
        Passadas c, h, l;
        for (int r = 0; r < repeticoes; ++r) {
            Passa(palavras, [](const Palavra8& p) { return CotejoAceita(p.cp); }, &c);
            Passa(palavras, [&hs](const Palavra8& p) { return hs.spell(p.utf8); }, &h);
            if (pre == "lista") Passa(palavras, [](const Palavra8& p) { return CotejoTemLeituras(p.cp); }, &l);
        }
        if (pre == "lista")
            res << "lista_leituras_s\t" << l.Mediana() << "\n"
                << "lista_leituras_achadas\t" << l.aceitas << "\n";
        res << pre << "_palavras\t" << palavras.size() << "\n"
            << pre << "_descartadas\t" << descartadas << "\n"
            << pre << "_cotejo_s\t" << c.Mediana() << "\n"
            << pre << "_cotejo_aceitas\t" << c.aceitas << "\n"
            << pre << "_hunspell_s\t" << h.Mediana() << "\n"
            << pre << "_hunspell_aceitas\t" << h.aceitas << "\n";
        const std::vector<bool>& vc = c.veredito;
        const std::vector<bool>& vh = h.veredito;
        // The words of the running text that one flags and the other takes.
        if (pre == "texto") {
            // Per word: accepted by the check, has readings, accepted by hunspell.
            std::ofstream vs(dir + "/texto_vereditos.tsv");
            for (size_t i = 0; i < palavras.size(); ++i)
                vs << vc[i] << "\t" << CotejoTemLeituras(palavras[i].cp) << "\t" << vh[i] << "\n";
            std::ofstream so(dir + "/alarmes.tsv");
            so << "palavra\tcotejo\thunspell\n";
            for (size_t i = 0; i < palavras.size(); ++i)
                if (!vc[i] || !vh[i])
                    so << palavras[i].utf8 << "\t" << (vc[i] ? "aceita" : "rejeita") << "\t"
                       << (vh[i] ? "aceita" : "rejeita") << "\n";
        } else {
            lista = std::move(palavras);
            aceitaCotejo = c.veredito;
            aceitaHunspell = h.veredito;
        }
        std::cerr << "cotejo-compara: " << nome << " verificada\n";
    }

    size_t total = static_cast<size_t>(Numero(op, "erros", 2000));
    uint64_t semente = static_cast<uint64_t>(Numero(op, "semente", 20261219));
    std::vector<Erro> erros = GeraErros(lista, aceitaCotejo, aceitaHunspell, hs, total, semente);
    res << "erros\t" << erros.size() << "\n" << "semente\t" << semente << "\n"
        << "processos_hunspell\t" << std::max<long>(1, Numero(op, "processos", 1)) << "\n";
    {
        std::ofstream e(dir + "/erros.tsv");
        e << "tipo\terrada\tcerta\n";
        for (const auto& x : erros) e << NomeTipo[x.tipo] << "\t" << x.errada.utf8 << "\t" << x.certa.utf8 << "\n";
    }
    std::cerr << "cotejo-compara: " << erros.size() << " erros gerados\n";

    std::ofstream lat(dir + "/latencias.tsv");
    lat << "motor\ttipo\tmicrossegundos\tsugestoes\tacerto\n";
    for (int modo = 0; modo <= 2; ++modo) {
        VorSetarSemelhantes(modo);
        for (int aquece = 0; aquece < 20 && aquece < static_cast<int>(erros.size()); ++aquece) {
            uint32_t n = 0;
            VorSemelhantes(erros[aquece].errada.cp.c_str(), &buffer, &n, 0);
        }
        for (const auto& x : erros) {
            uint32_t n = 0;
            auto a = Relogio::now();
            VorSemelhantes(x.errada.cp.c_str(), &buffer, &n, 0);
            double us = Segundos(a, Relogio::now()) * 1e6;
            bool acerto = false;
            for (uint32_t k = 0; k < n && k < 100; ++k) {
                const Palavra& s = buffer.palavras[k];
                acerto = acerto || std::string(s.letters, std::min<size_t>(s.length, 45)) == x.certa.cp;
            }
            lat << "cotejo_modo" << modo << "\t" << NomeTipo[x.tipo] << "\t" << us << "\t" << n << "\t" << acerto
                << "\n";
        }
        std::cerr << "cotejo-compara: modo " << modo << " medido\n";
    }
    MedeHunspell(erros, hs, static_cast<int>(Numero(op, "processos", 1)), dir, lat);
    std::cerr << "cotejo-compara: hunspell medido\n";
    VorFechaJDV();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "uso: cotejo-compara grafia --opcao valor ...\n";
        return 2;
    }
    std::string comando = argv[1];
    auto op = opcoes::Le(argc, argv);
    if (comando == "grafia") return Grafia(op);
    std::cerr << "cotejo-compara: comando desconhecido: " << comando << "\n";
    return 2;
}
