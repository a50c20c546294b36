#!/usr/bin/env python3
"""Splits the units of one target into unity batches of at most BATCH units, never putting two
units into one batch when both define, at file level, a name of the same spelling (a helper in an
anonymous namespace, a `static` function, a type, a variable or a macro): those would clash once
the batch is compiled as one file. A unit carrying the line `// tolm: sem-unity` stays alone.

Usage: unity_groups.py BATCH FILE...   Prints "group|file" for every unit put into a batch of two
or more; a unit not printed compiles on its own."""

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


def nomes(caminho):
    """The names a unit defines at file level, and whether it asks to stay out of the batches."""
    achados = set()
    with open(caminho, encoding='utf-8', errors='replace') as f:
        for linha in f:
            if linha.startswith('// tolm: sem-unity'):
                return achados, True
            if not re.match(r'[A-Za-z_#]', linha) or linha.startswith(IGNORADAS):
                continue
            for padrao in DEFINICOES:
                m = padrao.match(linha)
                if m:
                    if m.group(1) not in ('main', 'override', 'final', 'operator'):
                        achados.add(m.group(1))
                    break
    return achados, False


def main():
    lote = max(1, int(sys.argv[1]))
    grupos = []  # [names, files]
    for caminho in sorted(sys.argv[2:]):
        definidos, sozinho = nomes(caminho)
        if sozinho:
            continue
        for grupo in grupos:
            if len(grupo[1]) < lote and not (grupo[0] & definidos):
                grupo[0] |= definidos
                grupo[1].append(caminho)
                break
        else:
            grupos.append([set(definidos), [caminho]])
    for i, (_, arquivos) in enumerate(grupos):
        if len(arquivos) > 1:
            for caminho in arquivos:
                print(f'{i}|{caminho}')


if __name__ == '__main__':
    main()
