#!/usr/bin/env bash
# Sets everything up (packages, build) and starts a program by name: Sarvel or Quintor.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
prog="${1:-}"
case "${prog,,}" in
  sarvel)  exe=sarvel ;;
  quintor) exe=quintor ;;
  *) echo "Uso: scripts/run.sh Sarvel|Quintor" >&2; exit 2 ;;
esac
bash scripts/setup-packages.sh
bash scripts/build.sh
if [ ! -x "build/bin/$exe" ]; then
  echo "O programa $prog ainda não faz parte desta versão." >&2
  exit 1
fi
shift
# Quintor's first run: the demo data goes in as the one-shot upgrade script, applied right after
# the program has created its database.
if [ "$exe" = quintor ] && [ ! -f build/bin/Dados/DBTOLM.FDB ] && [ ! -f build/bin/Dados/.demo-aplicado ]; then
  cp resources/quintor/Dados/DEMO.sql build/bin/Dados/DATAM.sql
  touch build/bin/Dados/.demo-aplicado
fi
if [ "$exe" = quintor ]; then
  # The synchronised folder of the demo (company 0002 exchanges through it).
  mkdir -p build/bin/DropBox
  if [ -f build/bin/Quintor.ini ] && grep -q '^DropBox=$' build/bin/Quintor.ini; then
    sed -i "s|^DropBox=\$|DropBox=$here/build/bin/DropBox|" build/bin/Quintor.ini
  fi
  # The head office's demo package: its text files for "Importar dados" (PacoteDemo), and once,
  # packed as the synchronised folder's waiting package (imported when company 0002 logs in).
  if [ ! -f build/bin/Dados/.pacote-demo ]; then
    python3 resources/quintor/Dados/pacote/gerar_pacote.py build/bin/PacoteDemo build/bin/DropBox/PCTSN0001.arj
    touch build/bin/Dados/.pacote-demo
  fi
fi
if [ "$exe" = sarvel ]; then
  # First run: the demo firm's data tree, mapped as drive X of the drive map.
  drives="${TOLM_DRIVES:-$here/build/bin/drives}"
  if [ ! -d "$drives/X/Sistemas" ]; then
    mkdir -p "$drives/X"
    "build/bin/sarvel" --arvore-dados "$drives/X"
    echo "Árvore de dados de demonstração criada em $drives/X (unidade X)."
  fi
fi
exec "build/bin/$exe" "$@"
