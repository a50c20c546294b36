#!/usr/bin/env python3
"""Checks Sarvel's data tree resources (resources/sarvel/datatree) on SQLite, in a temporary folder:

- every schema and demo file splits into single statements by the layout rule (a statement ends
  with ';' at the end of a line) and each runs alone on its alias file, <tree>/Sistemas/<FOLDER>/dados.db;
- every table and column of the table inventory exists in its alias, under its own name or the
  other spelling that schema/grafias.txt maps, with a declared type that holds the stated one;
  the five complete layouts keep the inventory's column order, and the NF-e templates copy them;
- the demo firm is what the README promises: two companies with their parameter rows, the users
  and their password digests, a few hundred items priced in every active price table, stock rows
  of the current month, valid CPF/CNPJ check digits, one blocked and one overdue client;
- every primary key refuses a duplicate, blank text key parts included.

Usage: tests/sarvel/check-datatree.py [--inventory PATH] [--keep DIR]
The inventory defaults to $TOLM_SARVEL_INVENTORY or /work/shared/schema/sarvel-tables.md; when it
is missing the inventory comparison is skipped with a notice (the other checks still run).
"""

import argparse
import datetime
import os
import re
import shutil
import sqlite3
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
DATATREE = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "sarvel", "datatree"))
ALIASES = ["N_VENDAS", "N_CADASTRO", "N_CTACOR", "N_CTAREC", "N_CTAPAG", "N_ESTOQUE",
           "N_ICMS_IPI", "N_CHEQREC", "N_COMPRAS"]
COMPLETE_LAYOUTS = {"FATURAC": 133, "FATURAI": 95, "FATURAV": 22, "FATURACC": 17, "DESTINAT": 72}
TEMPLATES = {"OF_NFEC": "FATURAC", "OF_NFEH": "FATURACC", "OF_NFEI": "FATURAI", "OF_NFEV": "FATURAV",
             "OF_NFED": "DESTINAT"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def ok(message):
    print("ok   " + message)


# ---------------------------------------------------------------------------------------------
# Engine set-up as the programs have it

def base_letters(text):
    return "".join(c for c in unicodedata.normalize("NFD", text) if not unicodedata.combining(c))


def ptbr(a, b):
    """Letters without their accents first, case kept; then the texts themselves."""
    x, y = base_letters(a), base_letters(b)
    if x != y:
        return -1 if x < y else 1
    return (a > b) - (a < b)


def connect(path):
    con = sqlite3.connect(path, isolation_level=None)
    con.create_collation("PTBR", ptbr)
    return con


def statements(path):
    """The statements of a resource file: comment lines dropped, each ends with ';' at line end."""
    result, current = [], []
    with open(path, encoding="utf-8") as f:
        for line in f:
            stripped = line.strip()
            if ";" in stripped[:-1]:
                fail(f"{os.path.basename(path)}: a ';' that does not end a statement: {stripped[:60]}")
            if not current and (not stripped or stripped.startswith("--")):
                continue
            current.append(line.rstrip("\n"))
            if stripped.endswith(";"):
                result.append("\n".join(current))
                current = []
    if current:
        fail(f"{os.path.basename(path)}: text after the last statement: {current[0][:60]}")
    return result


def lay_out(root):
    """Creates the tree with the schema and the demo rows; answers alias -> connection."""
    cons = {}
    for alias in ALIASES:
        folder = os.path.join(root, "Sistemas", alias[2:])
        os.makedirs(folder)
        con = connect(os.path.join(folder, "dados.db"))
        con.execute("PRAGMA journal_mode=DELETE")
        for kind in ("schema", "demo"):
            path = os.path.join(DATATREE, kind, alias + ".sql")
            count = 0
            con.execute("BEGIN")
            for sql in statements(path):
                try:
                    con.execute(sql)  # refuses a text holding a second statement
                    count += 1
                except (sqlite3.Error, sqlite3.Warning) as e:
                    fail(f"{kind}/{alias}.sql: {e}: {sql[:100]}")
            con.execute("COMMIT")
            ok(f"{kind}/{alias}.sql: {count} statements")
        cons[alias] = con
    return cons


def table_columns(con, table):
    return [(r[1], r[2], r[5]) for r in con.execute(f'PRAGMA table_info("{table}")')]


def table_names(con):
    return [r[0] for r in con.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]


# ---------------------------------------------------------------------------------------------
# Inventory

def read_inventory(path):
    """alias -> table -> [(column, stated type)] in the inventory's order."""
    inventory = {}
    alias = table = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            m = re.match(r"^## (N_[A-Z_]+)\s*$", line)
            if m:
                alias = m.group(1)
                inventory[alias] = {}
                table = None
                continue
            if line.startswith("## "):
                alias = table = None
                continue
            m = re.match(r"^### ([A-Z_0-9]+)", line)
            if m and alias:
                table = m.group(1)
                inventory[alias][table] = []
                continue
            m = re.match(r"^  - `([^`]+)` — (.*?)(?: — .*)?$", line)
            if m and alias and table:
                inventory[alias][table].append((m.group(1), m.group(2)))
    return inventory


def type_holds(stated, declared):
    """Whether a declared type keeps every value of the stated one (text may be wider)."""
    declared = declared.upper()
    m = re.match(r"^text (\d+)", stated)
    if m:
        w = re.match(r"^VARCHAR\((\d+)\)", declared)
        return bool(w) and int(w.group(1)) >= int(m.group(1))
    if stated.startswith("text"):
        return declared.startswith("VARCHAR")
    table = [("small integer", ("SMALLINT",)), ("integer", ("INTEGER",)),
             ("number (float)", ("DOUBLE",)), ("number", ("DOUBLE", "INTEGER")),
             ("money", ("NUMERIC(15,4)",)), ("date", ("DATE",)), ("memo", ("TEXT",))]
    for prefix, types in table:
        if stated.startswith(prefix):
            return declared in types
    return True  # type not stated


def check_inventory(cons, path):
    inventory = read_inventory(path)
    spellings = {}
    with open(os.path.join(DATATREE, "schema", "grafias.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            alias, table, other, column = line.rstrip("\n").split("|")
            spellings[(alias, table, other.lower())] = column
    n_tables = n_columns = 0
    for alias, tables in inventory.items():
        con = cons[alias]
        existing = {t.upper(): t for t in table_names(con)}
        for table, columns in tables.items():
            if table.upper() not in existing:
                fail(f"{alias}: table {table} missing")
                continue
            n_tables += 1
            declared = {c[0].lower(): (c[0], c[1]) for c in table_columns(con, existing[table.upper()])}
            for column, stated in columns:
                name = spellings.get((alias, table, column.lower()), column)
                if name.lower() not in declared:
                    fail(f"{alias}.{table}: column \"{column}\" missing")
                    continue
                n_columns += 1
                if not type_holds(stated, declared[name.lower()][1]):
                    fail(f"{alias}.{table}.\"{column}\": stated {stated}, declared {declared[name.lower()][1]}")
            if table in COMPLETE_LAYOUTS:
                order = [c[0] for c in table_columns(con, table)]
                if order != [c[0] for c in columns] or len(order) != COMPLETE_LAYOUTS[table]:
                    fail(f"{table}: stored order differs from the complete layout")
    ok(f"inventory: {n_tables} tables and {n_columns} columns found ({path})")
    if n_tables != 95:
        fail(f"inventory: expected 95 tables, found {n_tables}")


def check_templates(cons):
    # The templates are Paradox files laid out from schema/modelos_nfe.txt: its lists must copy
    # the sources' layouts, and no SQLite table of that name is left in the VENDAS file.
    layouts = {}
    with open(os.path.join(DATATREE, "schema", "modelos_nfe.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            template, source, column, _code = line.rstrip("\n").split("|")
            layouts.setdefault((template, source), []).append(column)
    for template, source in TEMPLATES.items():
        src_alias = "N_CADASTRO" if source == "DESTINAT" else "N_VENDAS"
        want = [c[0] for c in table_columns(cons[src_alias], source)]
        if layouts.get((template, source)) != want:
            fail(f"{template}: layout differs from {source}")
        if template.upper() in {t.upper() for t in table_names(cons["N_VENDAS"])}:
            fail(f"{template}: still a table of the VENDAS file")
    ok("NF-e templates copy their sources' layouts")


# ---------------------------------------------------------------------------------------------
# Demo data

def digest(password):
    return str(sum((i + 1) * ord(c) for i, c in enumerate(password)))


def valid_cpf(text):
    d = [int(c) for c in re.sub(r"\D", "", text)]
    if len(d) != 11:
        return False
    for n in (9, 10):
        s = sum(v * w for v, w in zip(d[:n], range(n + 1, 1, -1)))
        if (s * 10) % 11 % 10 != d[n]:
            return False
    return True


def valid_cnpj(text):
    d = [int(c) for c in re.sub(r"\D", "", text)]
    if len(d) != 14:
        return False
    for n, weights in ((12, [5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]), (13, [6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2])):
        r = sum(v * w for v, w in zip(d[:n], weights)) % 11
        if (0 if r < 2 else 11 - r) != d[n]:
            return False
    return True


def one(con, sql, *params):
    row = con.execute(sql, params).fetchone()
    return row[0] if row else None


def expect(condition, message):
    if condition:
        ok(message)
    else:
        fail(message)


def check_demo(cons):
    v, c, e, r = cons["N_VENDAS"], cons["N_CADASTRO"], cons["N_ESTOQUE"], cons["N_CTAREC"]
    companies = [row[0] for row in c.execute('SELECT "Codigo da Empresa" FROM EMPRESAS ORDER BY 1')]
    expect(companies == ["0001", "0002", "9003"], "two selling companies, 0001 and 0002, and the depot 9003")
    params = [row[0] for row in v.execute('SELECT "Codigo_Empresa" FROM P_SARWIN ORDER BY 1')]
    expect(params == ["0001", "0002"], "one parameter row per selling company")

    users = {row[0]: row[1:] for row in c.execute(
        'SELECT "Chapa", "Senha", "Nivel de Acesso", "Usuario_Balcao", "Cod_Empresa" FROM USUARIOS')}
    logins = {"0001": ("1234", "S", "S", ""), "0002": ("4321", "V", "S", "0001"),
              "0003": ("1111", "V", "S", ""), "0004": ("2222", "V", "N", "0001")}
    for chapa, (password, level, counter, company) in logins.items():
        got = users.get(chapa)
        expect(got == (digest(password), level, counter, company or None) or
               got == (digest(password), level, counter, company),
               f"user {chapa}: digest of \"{password}\", level {level}, counter {counter}, company '{company}'")
    expect(digest("abc") == "590", "password digest of \"abc\" is 590")

    n_items = one(e, "SELECT COUNT(*) FROM ITENS")
    expect(n_items >= 250, f"{n_items} items")
    for table in [row[0] for row in v.execute(
            "SELECT \"Codigo da Tabela\" FROM TBPRCAB WHERE \"Usa_TLMK\" = 'S' AND \"Ativa\" = 'S'")]:
        priced = one(v, 'SELECT COUNT(*) FROM TBPRITE WHERE "Codigo da Tabela" = ?', table)
        expect(priced == n_items, f"price table {table} prices every item ({priced})")
    v.execute("ATTACH DATABASE ? AS est", (e.execute("PRAGMA database_list").fetchone()[2],))
    orphans = one(v, 'SELECT COUNT(*) FROM TBPRITE p LEFT JOIN est.ITENS i ON i."Codigo do Item" = p."Codigo do Item" '
                     'WHERE i."Codigo do Item" IS NULL')
    v.execute("DETACH DATABASE est")
    expect(orphans == 0, "every priced item exists")
    today = datetime.date.today()
    stocked = one(e, 'SELECT COUNT(*) FROM SDESTQ WHERE "Ano Referencia" = ? AND "Mes Referencia" = ?',
                  f"{today.year:04d}", f"{today.month:02d}")
    expect(stocked > 0, f"stock rows of the current month ({stocked})")

    descriptions = {row[0] for row in v.execute('SELECT "Descricao da Destinacao" FROM DESTIN')}
    for d in ("VENDA", "VENDA/TROCA", "ORCAMENTO", "DEVOLUCAO", "CONSIGNADO", "SIMPLES REMESSA ENTR.FUTURA"):
        expect(d in descriptions, f"destination \"{d}\"")
    expect(one(v, "SELECT COUNT(*) FROM CONDPGTO WHERE \"Descricao CondPagto\" = 'OUTROS' "
                  "AND \"Tipo de Pagamento\" = 'O'") == 1, "payment condition OUTROS of type O")
    for alias, table in (("N_VENDAS", "TRANSPOR"), ("N_VENDAS", "CONDPGTO"), ("N_CADASTRO", "REPRESEN"),
                         ("N_CADASTRO", "TPPAGTO"), ("N_CADASTRO", "CIDADES"), ("N_VENDAS", "ESTADOS"),
                         ("N_CHEQREC", "BANCO"), ("N_CADASTRO", "CARTOES"), ("N_VENDAS", "P_CARTAO")):
        expect(one(cons[alias], f'SELECT COUNT(*) FROM "{table}"') > 0, f"{table} has rows")

    bad = [row[0] for row in c.execute('SELECT "Codigo", "CGC", "Tipo Pessoa" FROM DESTINAT')
           if row[1] and not (valid_cpf(row[1]) if row[2] == "FISICA" else valid_cnpj(row[1]))]
    expect(not bad, f"CPF/CNPJ check digits of every client {bad if bad else ''}")
    bad = [row[0] for row in c.execute('SELECT "Codigo do Representante", "CGC Represent" FROM REPRESEN')
           if row[1] and not valid_cpf(row[1])]
    expect(not bad, "CPF check digits of every seller")
    expect(one(c, "SELECT COUNT(*) FROM DESTINAT WHERE \"Situacao do Cliente\" = 'PESSIMO'") >= 1,
           "a blocked client (situation PESSIMO)")
    overdue = one(r, 'SELECT COUNT(*) FROM DUPLIC WHERE "Saldo do Documento" > 0.01 AND "Data de Vencimento" < ?',
                  today.isoformat())
    expect(overdue >= 1, "an overdue open title")
    p_dest = c.execute('SELECT "Cliente_Inicial", "Cliente_Final", "Reutiliza_Cod" FROM P_DEST').fetchall()
    expect(len(p_dest) == 1, "one client parameter row")
    for company in companies:
        sale = v.execute('SELECT "Codigo_Cliente", "Codigo_Cond_Pagto", "Codigo_Destinacao", "Tabela_Preco", '
                         '"Codigo_Transportadora", "Codigo_Vendedor" FROM P_SARWIN WHERE "Codigo_Empresa" = ?',
                         (company,)).fetchone()
        if company == "9003":
            continue   # the depot: no counter settings
        found = [one(c, 'SELECT COUNT(*) FROM DESTINAT WHERE "Codigo" = ?', sale[0]),
                 one(v, 'SELECT COUNT(*) FROM CONDPGTO WHERE "Condicao de Pagamento" = ?', sale[1]),
                 one(v, 'SELECT COUNT(*) FROM DESTIN WHERE "Codigo da Destinacao" = ?', sale[2]),
                 one(v, 'SELECT COUNT(*) FROM TBPRCAB WHERE "Codigo da Tabela" = ?', sale[3]),
                 one(v, 'SELECT COUNT(*) FROM TRANSPOR WHERE "Codigo da Transportadora" = ?', sale[4]),
                 one(c, 'SELECT COUNT(*) FROM REPRESEN WHERE "Codigo do Representante" = ? AND "Cod_Empresa" = ?',
                     sale[5], company)]
        expect(found == [1] * 6, f"company {company}: the defaults of a new sale exist")


# ---------------------------------------------------------------------------------------------
# Keys

def sample_value(declared):
    declared = declared.upper()
    if declared.startswith("VARCHAR"):
        return "K"
    if declared.startswith("DATE"):
        return "2001-02-03"
    if declared.startswith("TIMESTAMP"):
        return "2001-02-03 04:05:06"
    return 7


def check_keys(cons):
    checked = 0
    for alias, con in cons.items():
        for table in table_names(con):
            columns = table_columns(con, table)
            key = [c for c in sorted(columns, key=lambda c: c[2]) if c[2] > 0]
            if not key:
                continue
            names = ", ".join(f'"{c[0]}"' for c in key)
            marks = ", ".join("?" for _ in key)
            row = con.execute(f'SELECT {names} FROM "{table}" LIMIT 1').fetchone()
            values = list(row) if row else [sample_value(c[1]) for c in key]
            con.execute("SAVEPOINT k")
            try:
                if not row:
                    con.execute(f'INSERT INTO "{table}" ({names}) VALUES ({marks})', values)
                try:
                    con.execute(f'INSERT INTO "{table}" ({names}) VALUES ({marks})', values)
                    fail(f"{alias}.{table}: a duplicate key was accepted")
                except sqlite3.IntegrityError:
                    checked += 1
                text_parts = [i for i, c in enumerate(key) if c[1].upper().startswith("VARCHAR")]
                if text_parts:
                    blank = list(values)
                    blank[text_parts[-1]] = None
                    con.execute(f'INSERT INTO "{table}" ({names}) VALUES ({marks})', blank)
                    try:
                        blank[text_parts[-1]] = ""
                        con.execute(f'INSERT INTO "{table}" ({names}) VALUES ({marks})', blank)
                        fail(f"{alias}.{table}: a blank key part (null, then '') was taken twice")
                    except sqlite3.IntegrityError:
                        pass
            finally:
                con.execute("ROLLBACK TO k")
                con.execute("RELEASE k")
    ok(f"{checked} primary keys refuse a duplicate")
    notac = cons["N_VENDAS"]
    expect(notac.execute('PRAGMA table_info("NOTAC")').fetchall() and
           [c[0] for c in sorted(table_columns(notac, "NOTAC"), key=lambda c: c[2]) if c[2]] ==
           ["Codigo da Empresa", "Numero do Documento", "Serie do Documento"],
           "NOTAC key: company, document number, series")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--inventory", default=os.environ.get("TOLM_SARVEL_INVENTORY",
                                                              "/work/shared/schema/sarvel-tables.md"))
    parser.add_argument("--keep", help="lay the tree out in this (new) folder and keep it")
    args = parser.parse_args()

    root = args.keep or tempfile.mkdtemp(prefix="tolm-datatree-")
    try:
        cons = lay_out(root)
        if os.path.exists(args.inventory):
            check_inventory(cons, args.inventory)
        else:
            print(f"note: inventory not found ({args.inventory}); comparison skipped")
        check_templates(cons)
        check_demo(cons)
        check_keys(cons)
        for con in cons.values():
            con.close()
    finally:
        if not args.keep:
            shutil.rmtree(root, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
