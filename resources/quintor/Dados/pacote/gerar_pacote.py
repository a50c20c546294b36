#!/usr/bin/env python3
"""Writes the demo data package: one "<TABELA>.txt" per table, as the head office sends them.

Usage: gerar_pacote.py PASTA [ARQUIVO.arj]

The files go into PASTA (a folder for "Importar dados" of the normal exchange mode); with a second
argument they are also packed with arj into that package (the synchronised folder's "PCTSN....arj").

What the package holds, so that the demo keeps working after it is imported:
- CAD_EMPRESAS and CAD_USUARIOS: the demo's companies and users, rebuilt from DEMO.sql.
- EST_ITENS: the demo's items (DEMO.sql's inserts and literal updates) and 3,000 more.
- VEN_TBPRCAB and VEN_TBPRITE: price table "00009" ("TABELA IMPORTADA") with a price for every
  item; the import replaces only the price tables present in the file, so 00001 to 00003 stay.
- CAD_AREA: five sales areas.

Line layout: the table's columns in the order of DBTOLM.sql, ID left out, separated by ";";
Windows-1252; CR LF. Numbers with two decimals ("12.99"), dates dd/mm/yyyy.
"""
import os
import re
import subprocess
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
DADOS = os.path.dirname(AQUI)


def colunas_do_script():
    texto = open(os.path.join(DADOS, 'DBTOLM.sql'), encoding='cp1252').read()
    tabelas = {}
    for m in re.finditer(r'CREATE TABLE (\w+) \((.*?)\n\);', texto, re.S):
        cols = []
        for linha in m.group(2).split('\n'):
            linha = linha.strip()
            if not linha or linha.startswith('CONSTRAINT'):
                continue
            nome, tipo = linha.split(None, 1)
            cols.append((nome, tipo.rstrip(',')))
        tabelas[m.group(1)] = cols
    return tabelas


def valores_sql(texto):
    """Splits "'a', 12, NULL" into Python values (str, float or None)."""
    vals, i = [], 0
    while i < len(texto):
        c = texto[i]
        if c in ' ,':
            i += 1
        elif c == "'":
            j, s = i + 1, ''
            while True:
                if texto[j] == "'" and j + 1 < len(texto) and texto[j + 1] == "'":
                    s += "'"
                    j += 2
                elif texto[j] == "'":
                    break
                else:
                    s += texto[j]
                    j += 1
            vals.append(s)
            i = j + 1
        else:
            j = i
            while j < len(texto) and texto[j] != ',':
                j += 1
            t = texto[i:j].strip()
            vals.append(None if t.upper() == 'NULL' else float(t))
            i = j
    return vals


def linhas_demo(tabela):
    """The demo's rows of a table, after its inserts and literal updates, in insertion order."""
    linhas = []
    texto = open(os.path.join(DADOS, 'DEMO.sql'), encoding='utf-8').read()
    texto = '\n'.join(l for l in texto.split('\n') if not l.lstrip().startswith('--'))
    for st in texto.split(';\n'):
        st = st.strip()
        m = re.match(r'INSERT INTO %s \((.*?)\) VALUES \((.*)\)$' % tabela, st, re.S)
        if m:
            cols = [c.strip() for c in m.group(1).split(',')]
            linhas.append(dict(zip(cols, valores_sql(m.group(2)))))
            continue
        m = re.match(r"UPDATE %s SET (.*?)(?: WHERE (\w+) = '([^']*)')?$" % tabela, st, re.S)
        if m:
            atrib = {}
            for a in re.finditer(r"(\w+) = ('(?:[^']|'')*'|[-\d.]+)", m.group(1)):
                atrib[a.group(1)] = valores_sql(a.group(2))[0]
            for l in linhas:
                if m.group(2) is None or l.get(m.group(2)) == m.group(3):
                    l.update(atrib)
    return linhas


def campo(valor, tipo):
    if valor is None:
        return ''
    if tipo.startswith(('DOUBLE', 'NUMERIC')):
        return '%.2f' % float(valor)
    if tipo.startswith(('INTEGER', 'SMALLINT')):
        return '%d' % int(valor)
    if tipo.startswith('DATE') and re.match(r'\d{4}-\d\d-\d\d$', str(valor)):
        a, m, d = str(valor).split('-')
        return '%s/%s/%s' % (d, m, a)
    if isinstance(valor, float):
        return ('%d' % valor) if valor == int(valor) else repr(valor)
    return str(valor)


def grava(pasta, tabela, linhas, colunas):
    cols = colunas[tabela][1:]
    with open(os.path.join(pasta, tabela + '.txt'), 'wb') as f:
        for l in linhas:
            f.write((';'.join(campo(l.get(n), t) for n, t in cols) + '\r\n').encode('cp1252'))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    pasta = sys.argv[1]
    os.makedirs(pasta, exist_ok=True)
    colunas = colunas_do_script()

    grava(pasta, 'CAD_EMPRESAS', linhas_demo('CAD_EMPRESAS'), colunas)
    grava(pasta, 'CAD_USUARIOS', linhas_demo('CAD_USUARIOS'), colunas)
    grava(pasta, 'CAD_AREA', [{'CODIGO_DA_AREA': '%02d' % (i + 1), 'DESCRICAO_DA_AREA': d}
                              for i, d in enumerate(['LITORAL NORTE', 'VALE DO ITAJAÍ', 'PLANALTO', 'OESTE', 'SUL'])], colunas)

    itens = linhas_demo('EST_ITENS')
    familias = ['CAMISETAS', 'CALÇAS', 'BERMUDAS', 'JAQUETAS', 'MEIAS', 'MALHAS']
    cores = ['AZUL', 'BRANCO', 'PRETO', 'VERMELHO', 'VERDE', 'CINZA']
    novos = []
    for i in range(1, 3001):
        fam = familias[i % len(familias)]
        novos.append({'CODIGO_DO_ITEM': '2%09d' % i,
                      'DESCRICAO_DO_ITEM': '%s %s Nº %04d' % (fam[:-1] if fam.endswith('S') else fam, cores[i % len(cores)], i),
                      'UNIDADE_FISCAL': 'PC', 'TIPO_DO_ITEM': 'P', 'REFERENCIA': 'IMP-%04d' % i,
                      'CODIGO_DE_BARRAS': '7892%09d' % i, 'DESCRICAO_DA_FAMILIA': fam, 'INATIVO': 'N',
                      'TRIBUTACAO_DE_ICMS': 'T', 'ALIQUOTA_DE_ICMS': 17.0})
    grava(pasta, 'EST_ITENS', itens + novos, colunas)

    grava(pasta, 'VEN_TBPRCAB', [{'CODIGO_DA_TABELA': '00009', 'DESCRICAO_DA_TABELA': 'TABELA IMPORTADA',
                                  'USA_TLMK': 'S', 'ATIVA': 'S'}], colunas)
    precos = []
    for n, item in enumerate(itens + novos):
        precos.append({'CODIGO_DA_TABELA': '00009', 'CODIGO_DO_ITEM': item['CODIGO_DO_ITEM'],
                       'PRECO_UNITARIO': 9.90 + (n * 7 % 500) / 4.0, 'TIPO_DO_ITEM': item.get('TIPO_DO_ITEM')})
    grava(pasta, 'VEN_TBPRITE', precos, colunas)

    if len(sys.argv) > 2:
        pacote = os.path.abspath(sys.argv[2])
        if os.path.exists(pacote):
            os.remove(pacote)
        arquivos = sorted(a for a in os.listdir(pasta) if a.endswith('.txt'))
        subprocess.run(['arj', 'a', '-y', pacote] + arquivos, cwd=pasta, check=True, stdout=subprocess.DEVNULL)
    return 0


if __name__ == '__main__':
    sys.exit(main())
