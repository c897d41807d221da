// Windows-1252 character classes, the three case tables and the counted
// word record's letter operations. Every function takes one byte as an
// unsigned value; nothing here consults the C library's locale.
#pragma once
#include <array>
#include <cstdint>

#include "cotejo.h"

namespace cotejo {

// The letters a Palavra holds.
constexpr int kMaxLetras = 45;
// The characters of a text that Cadeia2Palavra keeps.
constexpr int kMaxLetrasCadeia = 35;

// Compile-time constants.
extern const std::array<uint32_t, 256> ClasseCaixa;  // 0 lower-case letter, 3 upper-case letter, 4 other
extern const std::array<uint8_t, 256> ParaMinuscula;
extern const std::array<uint8_t, 256> ParaMaiuscula;

unsigned char ConverteMinuscula(unsigned char c);
unsigned char ConverteMaiuscula(unsigned char c);
unsigned char Minuscula(unsigned char c);  // the word-list reader's own lower-casing
int EhLetra(unsigned char c);
int EhAlfanumerico(unsigned char c);
int EhMaiuscula(unsigned char c);  // 1 capital, 2 for '_' and '-', else 0
int EhConsoante(unsigned char c);
int EhLetraAscii(unsigned char c);

int AjustaCaixa(const char* modelo, char* palavra);
void Cadeia2Palavra(Palavra* saida, const char* texto);
void Palavra2Cadeia(char* saida, const Palavra* p, int comNulo);
void RemoveLetra(Palavra* p, uint8_t posicao, uint32_t* err);
void InsereLetra(Palavra* p, uint8_t posicao, char c, uint32_t* err);
void AcrescentaLetraPalavra(Palavra* p, char c, uint32_t* err);

// Reads an array laid out like ListaSugestoes: a u16, then the records.
uint16_t FormataListaCadeias(const ListaSugestoes* lista, char* saida, uint16_t capacidade, uint16_t primeiro,
                             uint16_t quantidade);

}  // namespace cotejo
