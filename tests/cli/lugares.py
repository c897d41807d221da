#!/usr/bin/env python3
"""Maps every range of `cotejo revisar --formato json` back into the text it
was read from, in code points and in bytes, and reads the line answer of the
same text as a FILE:LINE:COL: parser does, the column as a terminal shows
it: a tab to the next multiple of 8, a wide character 2, a combining mark or
a format character 0 (from Python's own Unicode data).

lugares.py TEXT JSON [LINES]: prints one JSON object, {"achados": N,
"palavras": [...], "erros": [...]}; an empty "erros" is a pass."""
import json
import re
import sys
import unicodedata

INVISIVEIS = dict.fromkeys(map(ord, "\u00ad\u200b\u200c\u200d\u2060"))
GNU = re.compile(r"^(.+?):([0-9]+):([0-9]+): (.*)$")


def largura(c):
    if c != "\u00ad" and unicodedata.category(c) in ("Mn", "Me", "Cf"):
        return 0
    return 2 if unicodedata.east_asian_width(c) in ("W", "F") else 1


def ponto_na_tela(linha, coluna):
    """The offset in the line of the character that starts at the screen
    column, past those of no width; None when the column falls inside one."""
    k, tela = 0, 1
    while tela < coluna and k < len(linha):
        tela = (tela - 1) // 8 * 8 + 9 if linha[k] == "\t" else tela + largura(linha[k])
        k += 1
    while k < len(linha) and largura(linha[k]) == 0:
        k += 1
    return k if tela == coluna else None


def main():
    dados = open(sys.argv[1], "rb").read()
    texto = dados.decode("utf-8")
    if texto.startswith("\ufeff"):
        texto = texto[1:]
    inicios = [0] + [m.end() for m in re.finditer("\r\n|\r|\n", texto)]
    erros, palavras, achados = [], [], []

    def trecho(o):
        if o["linha"] > len(inicios) or o["linha_fim"] > len(inicios):
            erros.append("linha fora do texto: %r" % o)
            return None
        de = inicios[o["linha"] - 1] + o["coluna"] - 1
        ate = inicios[o["linha_fim"] - 1] + o["coluna_fim"] - 1
        pontos = texto[de:ate]
        pelos_bytes = dados[o["byte_inicio"]:o["byte_fim"]].decode("utf-8")
        if pontos != pelos_bytes:
            erros.append("pontos %r e bytes %r diferem: %r" % (pontos, pelos_bytes, o))
        return pontos

    linhas = open(sys.argv[2], "rb").read().decode("utf-8").splitlines()
    if json.loads(linhas[0]) != {"tipo": "formato", "versao": 2}:
        erros.append("sem versão na primeira linha: " + linhas[0])
    frase = None
    for l in linhas[1:]:
        o = json.loads(l)
        if o["tipo"] == "frase":
            frase = o
            t = trecho(o)
            if t is not None and (not t or t != t.strip()):
                erros.append("frase %r não vai do primeiro ao último caractere" % t)
        elif o["tipo"] == "achado":
            achados.append(o)
            t = trecho(o)
            if not (frase["byte_inicio"] <= o["byte_inicio"] <= o["byte_fim"] <= frase["byte_fim"]):
                erros.append("achado fora da sua frase: %r" % o)
            if o["palavra"] is None:
                if (o["byte_inicio"], o["byte_fim"]) != (frase["byte_inicio"], frase["byte_fim"]):
                    erros.append("achado da frase sem o trecho dela: %r" % o)
            elif t is not None:
                lido = unicodedata.normalize("NFC", t.translate(INVISIVEIS))
                if lido != o["palavra"]:
                    erros.append("o trecho %r não é a palavra %r" % (t, o["palavra"]))
                palavras.append(o["palavra"])

    if len(sys.argv) > 3:
        gnu = open(sys.argv[3], encoding="utf-8").read().splitlines()
        if len(gnu) != len(achados):
            erros.append("%d linhas para %d achados" % (len(gnu), len(achados)))
        for l, o in zip(gnu, achados):
            m = GNU.match(l)
            if not m:
                erros.append("linha que não se lê: " + l)
                continue
            arquivo = "-t 1" if o["arquivo"] is None else o["arquivo"]
            linha = int(m.group(2))
            if (m.group(1), linha) != (arquivo, o["linha"]) or linha > len(inicios):
                erros.append("linha %r não é o achado %r" % (l, o))
                continue
            fim = inicios[linha] if linha < len(inicios) else len(texto)
            k = ponto_na_tela(texto[inicios[linha - 1]:fim], int(m.group(3)))
            if k is None or k + 1 != o["coluna"]:
                erros.append("a coluna de %r não cai no achado %r" % (l, o))
                continue
            na_tela = texto[inicios[linha - 1] + k:][:4 * len(o["palavra"] or "") + 8]
            if o["palavra"] is not None and not unicodedata.normalize("NFC", na_tela.translate(INVISIVEIS)).startswith(
                    o["palavra"]):
                erros.append("na coluna de %r não está a palavra %r" % (l, o["palavra"]))
            if o["palavra"] is not None and not m.group(4).split("; ")[0].endswith(": " + o["palavra"]):
                erros.append("linha %r sem a palavra %r" % (l, o["palavra"]))

    print(json.dumps({"achados": len(palavras), "palavras": sorted(set(palavras)), "erros": erros[:20]},
                     ensure_ascii=False))


main()
