#!/usr/bin/env python3
"""Splits the units of one target into unity batches of at most BATCH units, never putting two
units into one batch when both define, at file level, a name of the same spelling (a helper in an
anonymous namespace, a `static` function, a type, a variable or a macro): those would clash once
the batch is compiled as one file; nor a unit whose `using namespace` brings in a name that another
unit of the batch defines. A unit carrying the line `// tolm: sem-unity` stays alone.

Usage: unity_groups.py BATCH FILE...   Prints "group|file" for every unit put into a batch of two
or more; a unit not printed compiles on its own."""

import os
import re
import sys

DEFINICOES = [
    re.compile(r'^(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+([A-Za-z_]\w*)'),
    re.compile(r'^#\s*define\s+([A-Za-z_]\w*)'),
    re.compile(r'^using\s+([A-Za-z_]\w*)\s*='),
    re.compile(r'^(?:(?:static|inline|constexpr|const|extern|thread_local)\s+)*[\w:<>,]+'
               r'(?:\s*[*&]+\s*|\s+)(?:const\s+)?([A-Za-z_]\w*)\s*(?:\(|=|\[|\{|;)'),
]
IGNORADAS = ('return', 'namespace', 'using namespace', 'template', 'TEST', 'INSTANTIATE', 'typedef',
             '#include', '#if', '#endif', '#pragma', '#else', '#elif', '#undef', 'Q_', 'TOLM_BENCH')


RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
USING = re.compile(r'^using\s+namespace\s+(\w+)')
INCLUDE = re.compile(r'^#\s*include\s+"([^"]+)"')
_declarados = {}


def definidos(linhas):
    achados = set()
    for linha in linhas:
        if not re.match(r'[A-Za-z_#]', linha) or linha.startswith(IGNORADAS):
            continue
        for padrao in DEFINICOES:
            m = padrao.match(linha)
            if m:
                if m.group(1) not in ('main', 'override', 'final', 'operator'):
                    achados.add(m.group(1))
                break
    return achados


def declarados(cabecalho):
    """The names a project header declares at file level."""
    if cabecalho not in _declarados:
        try:
            with open(cabecalho, encoding='utf-8', errors='replace') as f:
                _declarados[cabecalho] = definidos(f)
        except OSError:
            _declarados[cabecalho] = set()
    return _declarados[cabecalho]


def nomes(caminho):
    """The names a unit defines at file level; the names its `using namespace` brings into the
    file scope of the units after it (those its project headers declare); and whether it asks to
    stay out of the batches."""
    with open(caminho, encoding='utf-8', errors='replace') as f:
        linhas = f.readlines()
    if any(linha.startswith('// tolm: sem-unity') for linha in linhas):
        return set(), set(), True
    trazidos = set()
    if any(USING.match(linha) and USING.match(linha).group(1) not in ('std', 'Qt') for linha in linhas):
        for linha in linhas:
            m = INCLUDE.match(linha)
            if not m:
                continue
            for base in (os.path.dirname(caminho), os.path.join(RAIZ, 'src'), os.path.join(RAIZ, 'tests')):
                cabecalho = os.path.join(base, m.group(1))
                if os.path.isfile(cabecalho):
                    trazidos |= declarados(cabecalho)
                    break
    return definidos(linhas), trazidos, False


def main():
    lote = max(1, int(sys.argv[1]))
    grupos = []  # [defined names, names brought in by using-directives, files]
    for caminho in sorted(sys.argv[2:]):
        proprios, trazidos, sozinho = nomes(caminho)
        if sozinho:
            continue
        for grupo in grupos:
            if (len(grupo[2]) < lote and not (grupo[0] & proprios) and not (grupo[1] & proprios)
                    and not (trazidos & grupo[0])):
                grupo[0] |= proprios
                grupo[1] |= trazidos
                grupo[2].append(caminho)
                break
        else:
            grupos.append([set(proprios), set(trazidos), [caminho]])
    for i, (_, _, arquivos) in enumerate(grupos):
        if len(arquivos) > 1:
            for caminho in arquivos:
                print(f'{i}|{caminho}')


if __name__ == '__main__':
    main()
