// Packs and unpacks the messages of the command and its workers: every
// field as 8 bytes, a text as its length and its bytes.
#include "Mensagens.h"

#include <cstring>

namespace {

// Turns jobs and analyses into byte strings and back. Pacote gathers the fields and puts the
// body's length in front; Desempacota walks a body from which that length has already been taken.
// The bytes do not name their fields, so each packing function and its unpacking counterpart must
// go through the same fields in the same order. Numbers are copied in the machine's own byte
// order, so both ends must share it.
class Pacote {
public:
    void U64(uint64_t v) { dados_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void Texto(const std::string& s) {
        U64(s.size());
        dados_ += s;
    }
    std::string Mensagem() const {
        // The length leaves out its own 8 bytes: a body of 20 bytes makes a message of 28.
        uint64_t n = dados_.size();
        return std::string(reinterpret_cast<const char*>(&n), sizeof n) + dados_;
    }

private:
    std::string dados_;
};

class Desempacota {
public:
    explicit Desempacota(const std::string& d) : d_(d) {}
    uint64_t U64() {
        uint64_t v = 0;
        // A read past the end gives 0, yet the position still moves on, so every later number is 0
        // and every later text empty; the caller gets no error.
        if (p_ + sizeof v <= d_.size()) std::memcpy(&v, d_.data() + p_, sizeof v);
        p_ += sizeof v;
        return v;
    }
    std::string Texto() {
        uint64_t n = U64();
        // The first test keeps the subtraction from wrapping when the position is already past the
        // end.
        if (p_ > d_.size() || n > d_.size() - p_) return "";
        std::string s = d_.substr(p_, n);
        p_ += n;
        return s;
    }

private:
    // Only a reference: the string must outlive the reader.
    const std::string& d_;
    size_t p_ = 0;
};

void Empacota(Pacote& p, const Lugar& l) {
    p.U64(l.linha);
    p.U64(l.coluna);
    p.U64(l.tela);
    p.U64(l.byte);
}

// One statement for each read keeps them in the packed order, which the arguments of a single call
// would not guarantee.
Lugar DesempacotaLugar(Desempacota& u) {
    Lugar l;
    l.linha = u.U64();
    l.coluna = u.U64();
    l.tela = u.U64();
    l.byte = u.U64();
    return l;
}

}  // namespace

std::string EmpacotaTrabalho(const Trabalho& t) {
    Pacote p;
    p.U64(t.paragrafo);
    p.Texto(t.texto);
    p.U64(t.desvios.size());
    for (const Desvio& d : t.desvios) {
        p.U64(d.offset);
        p.U64(d.bytes);
        p.U64(d.pontos);
        p.U64(d.codigo);
        p.U64(d.bytesAntes);
        p.U64(d.pontosAntes);
        p.U64(d.telaAntes);
    }
    Empacota(p, t.inicio);
    p.U64(t.quebras.size());
    for (uint32_t q : t.quebras) p.U64(q);
    p.U64(t.cortada);
    return p.Mensagem();
}

Trabalho DesempacotaTrabalho(const std::string& d) {
    Desempacota u(d);
    Trabalho t;
    t.paragrafo = u.U64();
    t.texto = u.Texto();
    // Each entry takes more than one byte, so a true count is below the body's size; a count that
    // is not reads as no entries, which bounds the loop on a damaged message.
    for (uint64_t n = u.U64(); n > 0 && n < d.size(); --n) {
        Desvio x;
        x.offset = u.U64();
        x.bytes = static_cast<uint32_t>(u.U64());
        x.pontos = static_cast<uint32_t>(u.U64());
        x.codigo = static_cast<uint32_t>(u.U64());
        x.bytesAntes = u.U64();
        x.pontosAntes = u.U64();
        x.telaAntes = u.U64();
        t.desvios.push_back(x);
    }
    t.inicio = DesempacotaLugar(u);
    for (uint64_t n = u.U64(); n > 0 && n < d.size(); --n) t.quebras.push_back(static_cast<uint32_t>(u.U64()));
    t.cortada = u.U64();
    return t;
}

std::string EmpacotaAnalises(const Analises& analises) {
    Pacote p;
    p.U64(analises.size());
    for (const Analise& a : analises) {
        Empacota(p, a.lugar);
        Empacota(p, a.fim);
        p.U64(static_cast<uint64_t>(a.resultado));
        p.U64(a.interrompida);
        p.U64(a.cortada);
        // Shifted by one so that -1 travels as 0 and 3 as 4; the unpacking takes the one off
        // again.
        p.U64(static_cast<uint64_t>(a.substituto + 1));
        p.U64(a.desconhecidas.size());
        for (const Desconhecida& d : a.desconhecidas) {
            p.U64(static_cast<uint64_t>(d.especie));
            p.Texto(d.palavra);
            p.Texto(d.escrita);
            Empacota(p, d.lugar);
            Empacota(p, d.fim);
            p.U64(d.sugestoes.size());
            for (const std::string& s : d.sugestoes) p.Texto(s);
        }
        p.Texto(a.sugestao);
        p.Texto(a.palavraSugerida);
        Empacota(p, a.lugarSugestao);
        Empacota(p, a.fimSugestao);
        p.Texto(a.traco);
    }
    return p.Mensagem();
}

Analises DesempacotaAnalises(const std::string& d) {
    Desempacota u(d);
    Analises analises;
    for (uint64_t n = u.U64(); n > 0 && n < d.size(); --n) {
        Analise a;
        a.lugar = DesempacotaLugar(u);
        a.fim = DesempacotaLugar(u);
        a.resultado = static_cast<int>(u.U64());
        a.interrompida = u.U64();
        a.cortada = u.U64();
        a.substituto = static_cast<int>(u.U64()) - 1;
        for (uint64_t k = u.U64(); k > 0 && k < d.size(); --k) {
            Desconhecida x;
            x.especie = static_cast<Especie>(u.U64());
            x.palavra = u.Texto();
            x.escrita = u.Texto();
            x.lugar = DesempacotaLugar(u);
            x.fim = DesempacotaLugar(u);
            // Even an empty suggestion takes the 8 bytes of its length, so the same bound on the
            // count holds here.
            for (uint64_t j = u.U64(); j > 0 && j < d.size(); --j) x.sugestoes.push_back(u.Texto());
            a.desconhecidas.push_back(std::move(x));
        }
        a.sugestao = u.Texto();
        a.palavraSugerida = u.Texto();
        a.lugarSugestao = DesempacotaLugar(u);
        a.fimSugestao = DesempacotaLugar(u);
        a.traco = u.Texto();
        analises.push_back(std::move(a));
    }
    return analises;
}
