#!/usr/bin/env python3
"""Writes the SQL of Sarvel's data tree: schema/<ALIAS>.sql, schema/grafias.txt and the table
list of LEIAME.md from tools/tabelas.txt, and demo/<ALIAS>.sql (the demo firm) from the lists below.

Usage: resources/sarvel/datatree/tools/gerar_datatree.py
The output is deterministic: running it twice gives the same files.
"""

import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ALIASES = ["N_VENDAS", "N_CADASTRO", "N_CTACOR", "N_CTAREC", "N_CTAPAG", "N_ESTOQUE",
           "N_ICMS_IPI", "N_CHEQREC", "N_COMPRAS"]
FOLDERS = {a: a[2:] for a in ALIASES}

# The NF-e exchange templates: same columns, in the same order, as their sources.
TEMPLATES = [("OF_NFEC", "FATURAC"), ("OF_NFEH", "FATURACC"), ("OF_NFEI", "FATURAI"),
             ("OF_NFEV", "FATURAV"), ("OF_NFED", "DESTINAT")]


# --------------------------------------------------------------------------------------------
# Table definitions

class Table:
    def __init__(self, alias, name):
        self.alias = alias
        self.name = name
        self.key = []
        self.indexes = []
        self.columns = []        # (name, type code, added)
        self.spellings = []      # (other spelling, column)

    def column(self, name):
        for c in self.columns:
            if c[0].lower() == name.lower():
                return c
        raise KeyError(f"{self.name}.{name}")


def read_tables(path):
    tables = []
    cur = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            m = re.match(r"^\[(\S+) (\S+)\]$", line)
            if m:
                cur = Table(m.group(1), m.group(2))
                tables.append(cur)
            elif line.startswith("chave: "):
                cur.key = [c.strip() for c in line[7:].split(";")]
            elif line.startswith("indice: "):
                cur.indexes.append([c.strip() for c in line[8:].split(";")])
            elif line.startswith("indice maiusculas: "):
                # An index on the upper-cased text of a column: prefix searches that ignore case.
                cur.indexes.append(("upper", line[19:].strip()))
            elif line.startswith("= "):
                other, col = [p.strip() for p in line[2:].split("|")]
                cur.spellings.append((other, col))
            else:
                parts = [p.strip() for p in line.split("|")]
                cur.columns.append((parts[0], parts[1], len(parts) > 2 and parts[2] == "+"))
    for t in tables:
        for k in t.key:
            t.column(k)
        for ix in t.indexes:
            for c in index_columns(ix):
                t.column(c)
        for _, col in t.spellings:
            t.column(col)
    return tables


def index_columns(ix):
    """The columns an index names: a list of columns, or ("upper", column)."""
    return [ix[1]] if isinstance(ix, tuple) else ix


def sql_type(code):
    if code.startswith("A"):
        return f"VARCHAR({int(code[1:])}) COLLATE PTBR"
    return {"S": "SMALLINT", "I": "INTEGER", "N": "DOUBLE", "$": "NUMERIC(15,4)", "D": "DATE",
            "T": "TIMESTAMP", "M": "TEXT COLLATE PTBR"}[code]


def q(name):
    return '"' + name.replace('"', '""') + '"'


def create_table(t, name=None, keyed=True):
    lines = []
    for col, code, _ in t.columns:
        line = f"  {q(col)} {sql_type(code)}"
        if keyed and col in t.key:
            # A blank key part is stored as '' so that two blanks are the same key.
            line += " NOT NULL ON CONFLICT REPLACE DEFAULT ''" if code.startswith("A") else " NOT NULL"
        lines.append(line)
    if keyed and t.key:
        lines.append("  PRIMARY KEY (" + ", ".join(q(k) for k in t.key) + ")")
    return f"CREATE TABLE IF NOT EXISTS {q(name or t.name)} (\n" + ",\n".join(lines) + "\n);\n"


def write_schema(tables):
    by_name = {(t.alias, t.name): t for t in tables}
    for alias in ALIASES:
        own = [t for t in tables if t.alias == alias]
        out = [f"-- Tables of alias {alias}: file Sistemas/{FOLDERS[alias]}/dados.db of the data tree.",
               "-- Each statement ends at the first line that ends with a semicolon. Table names are",
               "-- unqualified: the statements run on the alias file itself, with the PTBR collation.",
               ""]
        if not own:
            out.append("-- No table of the counter-sale program lives in this alias. The file exists so that")
            out.append("-- the alias can be attached like the others.")
        for t in own:
            out.append(f"-- {t.name}")
            out.append(create_table(t).rstrip("\n"))
            for n, ix in enumerate(t.indexes, 1):
                cols = f"upper({q(ix[1])})" if isinstance(ix, tuple) else ", ".join(q(c) for c in ix)
                out.append(f"CREATE INDEX IF NOT EXISTS {q(t.name + '_IX' + str(n))} ON {q(t.name)} ({cols});")
            out.append("")
        with open(os.path.join(ROOT, "schema", alias + ".sql"), "w", encoding="utf-8") as f:
            f.write("\n".join(out).rstrip("\n") + "\n")

    # The NF-e templates are Paradox files of the VENDAS folder (the NF-e program reads them), laid
    # out by the program from this list: template|source|column|layout code, in the source's order.
    out = ["# NF-e templates, Paradox tables of Sistemas/VENDAS: template|source table|field|type",
           "# (A n text, S small integer, N number, $ money, D date, M memo). Written by gerar_datatree.py."]
    for tmpl, src in TEMPLATES:
        source = by_name.get(("N_VENDAS", src)) or by_name[("N_CADASTRO", src)]
        for col, code, _ in source.columns:
            out.append(f"{tmpl}|{src}|{col}|{code}")
    with open(os.path.join(ROOT, "schema", "modelos_nfe.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")

    lines = ["# Other spellings of columns: alias|table|spelling used by some statements|stored column"]
    for t in tables:
        for other, col in t.spellings:
            lines.append(f"{t.alias}|{t.name}|{other}|{col}")
    with open(os.path.join(ROOT, "schema", "grafias.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# --------------------------------------------------------------------------------------------
# Demo data helpers

class Raw:
    """An SQL expression written as it is (dates relative to the day the tree is laid out)."""

    def __init__(self, text):
        self.text = text


def month_expr(part, offset_months=0):
    fmt = "%Y" if part == "Y" else "%m"
    return Raw(f"strftime('{fmt}', 'now', 'localtime', 'start of month', '+{offset_months} months')")


def days_from_today(days):
    return Raw(f"date('now', 'localtime', '{days:+d} days')")


def literal(v):
    if v is None:
        return "NULL"
    if isinstance(v, Raw):
        return v.text
    if isinstance(v, bool):
        raise TypeError("flags are 'S'/'N' texts")
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        text = f"{v:.4f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    s = str(v)
    if ";" in s:
        raise ValueError(f"';' inside a value: {s}")
    return "'" + s.replace("'", "''") + "'"


class Demo:
    def __init__(self, tables, folder="demo"):
        self.folder = folder
        self.tables = {(t.alias, t.name): t for t in tables}
        self.rows = {a: [] for a in ALIASES}   # alias -> [(table, dict)]
        self.raw = {a: [] for a in ALIASES}    # alias -> [sql text]

    def add(self, alias, table, **values):
        self.add_row(alias, table, values)

    def add_row(self, alias, table, values):
        t = self.tables[(alias, table)]
        for col, v in values.items():
            c = t.column(col)
            if c[1].startswith("A") and isinstance(v, str) and len(v) > int(c[1][1:]):
                raise ValueError(f"{table}.{col}: '{v}' longer than {c[1][1:]}")
        self.rows[alias].append((table, values))

    def statement(self, alias, sql):
        self.raw[alias].append(sql)

    def write(self):
        for alias in ALIASES:
            out = [f"-- Demo firm, alias {alias}: rows inserted after schema/{alias}.sql.",
                   "-- Dates are 'yyyy-MM-dd', a few computed from the day the tree is laid out.", ""]
            last = None
            for table, values in self.rows[alias]:
                if table != last:
                    if last is not None:
                        out.append("")
                    out.append(f"-- {table}")
                    last = table
                cols = ", ".join(q(c) for c in values)
                vals = ", ".join(literal(v) for v in values.values())
                out.append(f"INSERT INTO {q(table)} ({cols}) VALUES ({vals});")
            for sql in self.raw[alias]:
                out.append("")
                out.append(sql)
            if not self.rows[alias] and not self.raw[alias]:
                if self.folder != "demo":
                    continue
                out.append("-- No demo rows in this alias.")
            os.makedirs(os.path.join(ROOT, self.folder), exist_ok=True)
            with open(os.path.join(ROOT, self.folder, alias + ".sql"), "w", encoding="utf-8") as f:
                f.write("\n".join(out).rstrip("\n") + "\n")


def digest(password):
    return str(sum((i + 1) * ord(c) for i, c in enumerate(password)))


def cpf(rng):
    d = [rng.randint(0, 9) for _ in range(9)]
    for n in (10, 11):
        s = sum(v * w for v, w in zip(d, range(n, 1, -1)))
        r = (s * 10) % 11
        d.append(0 if r == 10 else r)
    t = "".join(map(str, d))
    return f"{t[0:3]}.{t[3:6]}.{t[6:9]}-{t[9:11]}"


def cnpj(rng, branch=1):
    d = [rng.randint(0, 9) for _ in range(8)] + [int(c) for c in f"{branch:04d}"]
    for weights in ([5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2], [6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]):
        s = sum(v * w for v, w in zip(d, weights))
        r = s % 11
        d.append(0 if r < 2 else 11 - r)
    t = "".join(map(str, d))
    return f"{t[0:2]}.{t[2:5]}.{t[5:8]}/{t[8:12]}-{t[12:14]}"


def ean13(body12):
    s = sum(int(c) * (3 if i % 2 else 1) for i, c in enumerate(body12))
    return body12 + str((10 - s % 10) % 10)


# --------------------------------------------------------------------------------------------
# The demo firm

EMPRESAS = [
    # code, short name, legal name, city, UF, kind, activity
    ("0001", "FERRAGENS BOA VISTA", "FERRAGENS BOA VISTA COMERCIO LTDA", "CAMPINAS", "SP",
     "SIMPLES NACIONAL", "COMERCIO"),
    ("0002", "BOA VISTA SUMARE", "FERRAGENS BOA VISTA COM. LTDA - FILIAL", "SUMARÉ", "SP",
     "LUCRO PRESUMIDO", "COMERCIO"),
]

USUARIOS = [
    # chapa, name, password, level, counter, company, representative, cash account
    ("0001", "ANTONIO CARLOS FERREIRA", "1234", "S", "S", "", "", "0001"),
    ("0002", "MARIA APARECIDA DOS SANTOS", "4321", "V", "S", "0001", "0002", "0001"),
    ("0003", "JOSE ROBERTO OLIVEIRA", "1111", "V", "S", "", "0003", "0001"),
    ("0004", "LUCIANA PEREIRA LIMA", "2222", "V", "N", "0001", "", "0001"),
]

CIDADES = [
    # city, UF, IBGE code
    ("CAMPINAS", "SP", "3509502"), ("SUMARÉ", "SP", "3552403"), ("HORTOLÂNDIA", "SP", "3519071"),
    ("VALINHOS", "SP", "3556206"), ("VINHEDO", "SP", "3556701"), ("PAULÍNIA", "SP", "3536505"),
    ("AMERICANA", "SP", "3501608"), ("INDAIATUBA", "SP", "3520509"), ("JUNDIAÍ", "SP", "3525904"),
    ("PIRACICABA", "SP", "3538709"), ("LIMEIRA", "SP", "3526902"), ("NOVA ODESSA", "SP", "3533403"),
    ("MONTE MOR", "SP", "3531803"), ("SÃO PAULO", "SP", "3550308"), ("RIO DE JANEIRO", "RJ", "3304557"),
    ("BELO HORIZONTE", "MG", "3106200"), ("CURITIBA", "PR", "4106902"), ("PORTO ALEGRE", "RS", "4314902"),
    ("FLORIANÓPOLIS", "SC", "4205407"), ("SALVADOR", "BA", "2927408"), ("RECIFE", "PE", "2611606"),
    ("FORTALEZA", "CE", "2304400"), ("BRASÍLIA", "DF", "5300108"), ("GOIÂNIA", "GO", "5208707"),
    ("MANAUS", "AM", "1302603"), ("BELÉM", "PA", "1501402"), ("VITÓRIA", "ES", "3205309"),
    ("CAMPO GRANDE", "MS", "5002704"), ("CUIABÁ", "MT", "5103403"),
]
LOCAL_CITIES = [c for c in CIDADES if c[1] == "SP"][:13]

ESTADOS = [
    ("AC", "ACRE", "12", 19.0), ("AL", "ALAGOAS", "27", 19.0), ("AP", "AMAPÁ", "16", 18.0),
    ("AM", "AMAZONAS", "13", 20.0), ("BA", "BAHIA", "29", 20.5), ("CE", "CEARÁ", "23", 20.0),
    ("DF", "DISTRITO FEDERAL", "53", 20.0), ("ES", "ESPÍRITO SANTO", "32", 17.0),
    ("GO", "GOIÁS", "52", 19.0), ("MA", "MARANHÃO", "21", 22.0), ("MT", "MATO GROSSO", "51", 17.0),
    ("MS", "MATO GROSSO DO SUL", "50", 17.0), ("MG", "MINAS GERAIS", "31", 18.0),
    ("PA", "PARÁ", "15", 19.0), ("PB", "PARAÍBA", "25", 20.0), ("PR", "PARANÁ", "41", 19.5),
    ("PE", "PERNAMBUCO", "26", 20.5), ("PI", "PIAUÍ", "22", 21.0), ("RJ", "RIO DE JANEIRO", "33", 22.0),
    ("RN", "RIO GRANDE DO NORTE", "24", 18.0), ("RS", "RIO GRANDE DO SUL", "43", 17.0),
    ("RO", "RONDÔNIA", "11", 19.5), ("RR", "RORAIMA", "14", 20.0), ("SC", "SANTA CATARINA", "42", 17.0),
    ("SP", "SÃO PAULO", "35", 18.0), ("SE", "SERGIPE", "28", 19.0), ("TO", "TOCANTINS", "17", 20.0),
]

PAISES = [("1058", "BRASIL"), ("0639", "ARGENTINA"), ("5860", "PARAGUAI"), ("8451", "URUGUAI"),
          ("2496", "ESTADOS UNIDOS"), ("6076", "PORTUGAL")]

BANCOS = [("001", "BANCO DO BRASIL"), ("033", "SANTANDER"), ("077", "BANCO INTER"),
          ("104", "CAIXA ECONOMICA"), ("237", "BRADESCO"), ("260", "NU PAGAMENTOS"),
          ("341", "ITAU UNIBANCO"), ("422", "SAFRA"), ("748", "SICREDI"), ("756", "SICOOB")]

CARTOES = ["VISA", "MASTERCARD", "ELO", "HIPERCARD", "AMEX", "CARTAO DA LOJA"]

# Payment forms of the registers: code, description, payment-type plan.
TPPAGTO = [("DN", "DINHEIRO"), ("CH", "CHEQUE A VISTA"), ("CP", "CHEQUE PRE-DATADO"),
           ("CT", "CARTAO DE CREDITO"), ("CD", "CARTAO DE DEBITO"), ("CL", "CARTAO DA LOJA"),
           ("NP", "NOTA PROMISSORIA"), ("NO", "NOTINHA"), ("BO", "BOLETO BANCARIO"),
           ("DP", "DUPLICATA"), ("DA", "DEPOSITO ANTECIPADO"), ("DE", "DEPOSITO EM CONTA"),
           ("TC", "TROCA / CREDITO"), ("RP", "PIX"), ("OU", "OUTROS")]

CONDPGTO = [
    # code, description, instalments, payment type, days, financial rate
    ("01", "A VISTA", 1, "V", "0", 0.0), ("02", "30 DIAS", 1, "P", "30", 1.5),
    ("03", "30/60 DIAS", 2, "P", "30/60", 2.5), ("04", "30/60/90 DIAS", 3, "P", "30/60/90", 4.0),
    ("05", "ENTRADA + 30 DIAS", 2, "P", "0/30", 1.5), ("06", "CARTAO 3X", 3, "P", "30/60/90", 3.0),
    ("07", "28 DIAS", 1, "P", "28", 1.5), ("08", "OUTROS", 1, "O", "0", 0.0),
    ("09", "ENTRADA + 30/60 DIAS", 3, "P", "0/30/60", 2.5),
]

DESTIN = [
    # code, description, CFOP, updates stock, movement, IndPres, counter, titles, tax calc
    ("001", "VENDA", "5102", "S", "S", "1", "S", "S", "A"),
    ("002", "VENDA/TROCA", "5102", "S", "S", "1", "S", "S", "A"),
    ("003", "ORCAMENTO", "", "N", "S", "1", "S", "N", "N"),
    ("004", "DEVOLUCAO", "1202", "S", "E", "1", "S", "N", "N"),
    ("005", "CONSIGNADO", "5917", "S", "S", "1", "S", "N", "N"),
    ("006", "SIMPLES REMESSA ENTR.FUTURA", "5117", "S", "S", "1", "S", "N", "N"),
    ("007", "VENDA ENTREGA FUTURA", "5922", "N", "S", "1", "S", "S", "A"),
    ("008", "TRANSFERENCIA", "5152", "S", "S", "1", "S", "N", "N"),
    ("009", "COMPRA SUCATA", "1102", "S", "E", "1", "S", "S", "N"),
]

TRANSPOR = [
    # code, short name, legal name, address, district, ZIP, city, UF, vehicle, plate, freight by
    ("0001", "ENTREGA PROPRIA", "FERRAGENS BOA VISTA COMERCIO LTDA", "AV. JOHN BOYD DUNLOP, 1500",
     "JARDIM IPAUSSURAMA", "13.060-805", "CAMPINAS", "SP", "001", "FRT2C41", "0"),
    ("0002", "RODOCAMP", "RODOCAMP TRANSPORTES RODOVIARIOS LTDA", "RUA DR. SALES DE OLIVEIRA, 820",
     "VILA INDUSTRIAL", "13.035-270", "CAMPINAS", "SP", "", "", "1"),
    ("0003", "ANHANGUERA CARGAS", "TRANSPORTES ANHANGUERA CARGAS LTDA", "ROD. ANHANGUERA KM 104",
     "PARQUE INDUSTRIAL", "13.180-480", "SUMARÉ", "SP", "", "", "1"),
    ("0004", "CLIENTE RETIRA", "O PROPRIO CLIENTE", "", "", "", "", "", "", "", "1"),
]

REPRESEN = [
    # code, short name, legal name, commission, company, inactive
    ("0001", "BALCAO MATRIZ", "VENDA DE BALCAO MATRIZ", 0.0, "0001", "N"),
    ("0002", "MARIA APARECIDA", "MARIA APARECIDA DOS SANTOS", 2.0, "0001", "N"),
    ("0003", "JOSE ROBERTO", "JOSE ROBERTO OLIVEIRA", 2.5, "0001", "N"),
    ("0004", "BALCAO FILIAL", "VENDA DE BALCAO FILIAL", 0.0, "0002", "N"),
    ("0005", "PATRICIA", "PATRICIA HELENA MOREIRA", 1.5, "0002", "N"),
    ("0006", "SEBASTIAO", "SEBASTIAO RODRIGUES ALVES", 2.0, "0001", "S"),
]

FIRST = ["ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDO", "FABIANA", "GABRIEL", "HELENA", "IGOR",
         "JULIANA", "LEANDRO", "MARCOS", "NATÁLIA", "OTÁVIO", "PAULA", "RAFAEL", "SANDRA",
         "TIAGO", "VANESSA", "WAGNER", "JOÃO", "ANDRÉ", "CLÁUDIA", "MÁRCIO", "RENATA"]
LAST = ["SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES", "PEREIRA",
        "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO", "ARAÚJO", "MELO", "BARBOSA",
        "ROCHA", "DIAS", "NASCIMENTO", "MOREIRA", "CAVALCANTI", "MONTEIRO", "CARDOSO"]
STREETS = ["RUA BARÃO DE JAGUARA", "AV. FRANCISCO GLICÉRIO", "RUA DAS ANDORINHAS",
           "AV. OROSIMBO MAIA", "RUA DOS BANDEIRANTES", "RUA TIRADENTES", "AV. BRASIL",
           "RUA SETE DE SETEMBRO", "RUA DOM PEDRO II", "AV. DAS AMOREIRAS", "RUA XV DE NOVEMBRO",
           "RUA JOSÉ PAULINO", "AV. JOÃO JORGE", "RUA MAJOR SOLON", "RUA DOS IPÊS"]
DISTRICTS = ["CENTRO", "CAMBUÍ", "TAQUARAL", "JARDIM CHAPADÃO", "VILA NOVA", "BOTAFOGO",
             "JARDIM DO LAGO", "PARQUE INDUSTRIAL", "VILA TEIXEIRA", "JARDIM NOVA EUROPA"]
COMPANY_WORDS = [("CONSTRUTORA", "ENGENHARIA LTDA"), ("MARCENARIA", "MOVEIS LTDA"),
                 ("SERRALHERIA", "ESTRUTURAS METALICAS LTDA"), ("ELETRICA", "INSTALACOES LTDA ME"),
                 ("HIDRAULICA", "SERVICOS LTDA"), ("PINTURAS", "ACABAMENTOS EIRELI"),
                 ("CONDOMINIO", "RESIDENCIAL"), ("OFICINA", "MECANICA LTDA ME")]
COMPANY_NAMES = ["PRIMAVERA", "ALVORADA", "SÃO JORGE", "BOM JESUS", "NOVA ERA", "PIONEIRA",
                 "ESTRELA", "HORIZONTE", "TRÊS IRMÃOS", "SANTA RITA", "PARAÍSO", "CENTENÁRIO"]

# Item catalogue: family, group, unit, NCM, base price, names (each name may take sizes).
CATALOGUE = [
    ("FERRAGENS", "FIXADORES", "CX", "73181500", 18.90, ["PARAFUSO SEXTAVADO", "PARAFUSO PHILIPS CHIPBOARD",
     "PARAFUSO AUTOATARRACHANTE", "PREGO COM CABECA", "BUCHA DE NYLON", "ARRUELA LISA"],
     ["3,5X25MM", "4,0X40MM", "4,5X50MM", "5,0X60MM", "6,0X70MM"]),
    ("FERRAGENS", "FECHADURAS", "UN", "83014000", 64.50, ["FECHADURA EXTERNA", "FECHADURA INTERNA",
     "CADEADO LATAO", "DOBRADICA CROMADA", "PUXADOR ALUMINIO"], ["PEQUENO", "MEDIO", "GRANDE"]),
    ("HIDRAULICA", "TUBOS E CONEXOES", "PC", "39172300", 7.80, ["TUBO PVC SOLDAVEL", "JOELHO 90 PVC",
     "TE SOLDAVEL PVC", "LUVA SOLDAVEL PVC", "ADAPTADOR PVC ROSCA", "REGISTRO DE GAVETA"],
     ["20MM", "25MM", "32MM", "40MM", "50MM"]),
    ("HIDRAULICA", "METAIS SANITARIOS", "UN", "84818019", 89.90, ["TORNEIRA DE PAREDE", "TORNEIRA DE MESA",
     "CHUVEIRO ELETRICO", "SIFAO SANFONADO", "ENGATE FLEXIVEL"], ["CROMADO", "BRANCO"]),
    ("ELETRICA", "FIOS E CABOS", "RL", "85444900", 129.00, ["CABO FLEXIVEL 750V", "FIO SOLIDO 750V",
     "CABO PP 2 VIAS"], ["1,5MM 100M", "2,5MM 100M", "4,0MM 100M", "6,0MM 100M"]),
    ("ELETRICA", "INTERRUPTORES E TOMADAS", "UN", "85365090", 12.40, ["INTERRUPTOR SIMPLES",
     "TOMADA 2P+T 10A", "TOMADA 2P+T 20A", "DISJUNTOR DIN", "LAMPADA LED"],
     ["BRANCO", "CINZA", "PRETO"]),
    ("TINTAS", "TINTAS", "GL", "32091010", 98.00, ["TINTA ACRILICA FOSCA", "TINTA ACRILICA SEMIBRILHO",
     "TINTA ESMALTE SINTETICO", "SELADOR ACRILICO", "MASSA CORRIDA"],
     ["BRANCO NEVE 3,6L", "PALHA 3,6L", "CINZA 3,6L", "AZUL 3,6L"]),
    ("TINTAS", "ACESSORIOS DE PINTURA", "UN", "96034010", 15.90, ["ROLO DE LA", "PINCEL CERDA GRIS",
     "BANDEJA PARA PINTURA", "FITA CREPE", "LIXA D AGUA"], ["PEQUENO", "MEDIO", "GRANDE"]),
    ("FERRAMENTAS", "FERRAMENTAS MANUAIS", "UN", "82054000", 34.90, ["CHAVE DE FENDA", "CHAVE PHILIPS",
     "ALICATE UNIVERSAL", "MARTELO UNHA", "TRENA ACO", "NIVEL DE ALUMINIO", "SERROTE"],
     ["PEQUENO", "MEDIO", "GRANDE"]),
    ("FERRAMENTAS", "FERRAMENTAS ELETRICAS", "UN", "84672100", 389.00, ["FURADEIRA DE IMPACTO",
     "ESMERILHADEIRA ANGULAR", "PARAFUSADEIRA A BATERIA", "SERRA TICO-TICO"], ["127V", "220V"]),
    ("MATERIAL BASICO", "CIMENTO E ARGAMASSA", "SC", "25232910", 36.50, ["CIMENTO CP II",
     "ARGAMASSA AC I", "ARGAMASSA AC III", "CAL HIDRATADA", "REJUNTE FLEXIVEL"], ["20KG", "50KG"]),
    ("MATERIAL BASICO", "AREIA E PEDRA", "M3", "25059000", 145.00, ["AREIA MEDIA", "AREIA FINA",
     "PEDRA BRITADA 1", "PEDRISCO"], [""]),
    ("JARDINAGEM", "JARDIM", "UN", "82013000", 42.00, ["MANGUEIRA JARDIM", "ESGUICHO REGULAVEL",
     "PA DE BICO", "ENXADA", "CARRINHO DE MAO"], ["15M", "30M"]),
    ("FERRAGENS", "ABRASIVOS E CORTE", "UN", "68042211", 9.90, ["DISCO DE CORTE", "DISCO FLAP",
     "SERRA COPO", "BROCA ACO RAPIDO", "BROCA VIDEA"], ["6MM", "8MM", "10MM", "12MM"]),
    ("FERRAGENS", "CORRENTES E CABOS", "M", "73158200", 6.50, ["CORRENTE GALVANIZADA", "CABO DE ACO",
     "CORDA POLIPROPILENO"], ["3MM", "5MM", "8MM"]),
    ("HIDRAULICA", "CAIXAS E RALOS", "UN", "39229000", 24.90, ["CAIXA SIFONADA", "RALO LINEAR",
     "GRELHA INOX", "CAIXA DE GORDURA"], ["100MM", "150MM", "200MM"]),
    ("ELETRICA", "ILUMINACAO", "UN", "94051093", 39.90, ["LUMINARIA SOBREPOR", "PLAFON LED",
     "REFLETOR LED", "ARANDELA", "FITA LED"], ["9W", "18W", "24W", "36W"]),
    ("MATERIAL BASICO", "BLOCOS E TIJOLOS", "UN", "68101100", 3.20, ["BLOCO DE CONCRETO", "TIJOLO BAIANO",
     "TIJOLO MACICO", "CANALETA DE CONCRETO"], ["9X19X39", "14X19X39", "19X19X39"]),
    ("TINTAS", "VERNIZES E SOLVENTES", "LT", "32089010", 39.90, ["VERNIZ MARITIMO", "AGUARRAS",
     "THINNER", "SELADORA PARA MADEIRA", "STAIN IMPREGNANTE"], ["0,9L", "3,6L", "5L"]),
    ("JARDINAGEM", "IRRIGACAO", "UN", "84248221", 19.90, ["ASPERSOR", "CONECTOR ENGATE RAPIDO",
     "TEMPORIZADOR DE IRRIGACAO", "GOTEJADOR"], ["1/2", "3/4"]),
]
SERVICES = [("CORTE DE VIDRO SOB MEDIDA", 25.00), ("CORTE DE CHAPA MDF", 18.00),
            ("MONTAGEM DE FECHADURA", 45.00), ("COPIA DE CHAVE", 8.00),
            ("MISTURA DE TINTA NO SISTEMA", 12.00), ("ENTREGA EM DOMICILIO", 30.00)]
MARCAS = [("0001", "FORTEX", "9101"), ("0002", "HIDROTEC", "9102"), ("0003", "ELETROLUZ", "9103"),
          ("0004", "ARCO-IRIS TINTAS", "9104"), ("0005", "FERRAMAX", "9105"), ("0006", "BASICON", "9106"),
          ("0007", "VERDEJAR", "9107")]
FAMILY_BRAND = {"FERRAGENS": "0001", "HIDRAULICA": "0002", "ELETRICA": "0003", "TINTAS": "0004",
                "FERRAMENTAS": "0005", "MATERIAL BASICO": "0006", "JARDINAGEM": "0007"}
FAMILIES = ["FERRAGENS", "HIDRAULICA", "ELETRICA", "TINTAS", "FERRAMENTAS", "MATERIAL BASICO",
            "JARDINAGEM", "SERVICOS"]


def build_demo(demo):
    rng = random.Random(20261213)
    V, C, CC, CR, CP, E, CH, CO = ("N_VENDAS", "N_CADASTRO", "N_CTACOR", "N_CTAREC", "N_CTAPAG",
                                   "N_ESTOQUE", "N_CHEQREC", "N_COMPRAS")

    # --- registers of N_CADASTRO ---
    for code, short, legal, city, uf, kind, activity in EMPRESAS:
        demo.add(C, "EMPRESAS", **{"Codigo da Empresa": code, "Nome Fantasia Empresa": short,
                                   "Razao Social Empresa": legal, "Cidade Empresa": city, "UF Empresa": uf,
                                   "Tipo da Empresa": kind, "Atividade": activity})
    for chapa, name, password, level, counter, company, rep, account in USUARIOS:
        demo.add(C, "USUARIOS", **{"Chapa": chapa, "Nome": name, "Senha": digest(password),
                                   "Nivel de Acesso": level, "Numero_Controle_Dia": "",
                                   "Data_Ultima_Execucao": None, "Tipo_Controle_Dia": "D",
                                   "Codigo_Representante": rep, "Usuario_Balcao": counter,
                                   "Cod_Empresa": company, "Conta Padrao": account})
    for code, name in PAISES:
        demo.add(C, "PAISES", **{"Codigo_Pais": code, "Pais": name})
    uf_code = {uf: code for uf, _, code, _ in ESTADOS}
    for city, uf, ibge in CIDADES:
        demo.add(C, "CIDADES", **{"Cidade": city, "UF": uf, "Codigo_Cidade": ibge,
                                  "Codigo_UF": uf_code[uf], "Pais": "BRASIL", "Codigo_Pais": "1058"})
    for code, name in TPPAGTO:
        demo.add(C, "TPPAGTO", **{"Tipo do Pagamento": code, "Descricao Tipo Pagamento": name,
                                  "Plano de Conta": "****", "Utiliza_Quintor": "S"})
    for name in CARTOES:
        demo.add(C, "CARTOES", **{"Nome do Cartao": name})
    # Each kind of document its own series: a romaneio's invoice of bills and a note's (under
    # "DUP") of the same number are two invoices.
    for code, kind, series in [("RO", "ROM", "RO"), ("NF1", "NF", "1"), ("DP", "DUP", "1"),
                               ("DEV", "NFE", "1"), ("TRF", "NFE", "2"), ("DUP", "DUP", "1")]:
        demo.add(C, "TPDOCTOS", **{"Codigo do Documento": code, "Tipo do Documento": kind,
                                   "Serie do Documento": series})
    for day, days in [("2026-01-01", 1), ("2026-02-16", 2), ("2026-04-03", 1), ("2026-04-21", 1),
                      ("2026-05-01", 1), ("2026-06-04", 1), ("2026-09-07", 1), ("2026-10-12", 1),
                      ("2026-11-02", 1), ("2026-11-15", 2), ("2026-11-20", 1), ("2026-12-25", 1),
                      ("2027-01-01", 1), ("2027-02-08", 2), ("2027-03-26", 1), ("2027-04-21", 1),
                      ("2027-05-01", 3), ("2027-05-27", 1), ("2027-09-07", 1), ("2027-10-12", 1),
                      ("2027-11-02", 1), ("2027-11-15", 1), ("2027-11-20", 3), ("2027-12-25", 2)]:
        demo.add(C, "FERIADOS", **{"Data do Feriado": day, "Dias a Receber": days})
    for code, desc in [("0001", "VAREJO"), ("0002", "CONSTRUCAO CIVIL"), ("0003", "INDUSTRIA"),
                       ("0004", "SERVICOS")]:
        demo.add(C, "ATIVID", **{"Codigo Atividade": code, "Descricao Atividade": desc})
    for code, desc in [("01", "CAMPINAS CENTRO"), ("02", "CAMPINAS NORTE"), ("03", "REGIAO SUMARE")]:
        demo.add(C, "AREA", **{"Codigo da Area": code, "Descricao da Area": desc})
    for code, desc in [("0001", "ROTA CENTRO"), ("0002", "ROTA ANHANGUERA")]:
        demo.add(C, "ROTA", **{"Codigo da Rota": code, "Descricao da Rota": desc})
    for code, desc in [("01", "CARTEIRA"), ("02", "BANCO DO BRASIL")]:
        demo.add(C, "COBRADOR", **{"Codigo do Cobrador": code, "Descricao do Cobrador": desc})
    demo.add(C, "P_DEST", **{"Cliente_Inicial": "0001", "Cliente_Final": "8999", "Reutiliza_Cod": "S",
                             "Limite_Credito_Padrao": 1000.0, "NDias_Atraso_Padrao": 10,
                             "Utiliza_CGC_Cliente": "S"})
    for code, short, legal, commission, company, inactive in REPRESEN:
        city = "CAMPINAS" if company == "0001" else "SUMARÉ"
        demo.add(C, "REPRESEN", **{"Codigo do Representante": code, "Nome Fantasia Represent": short,
                                   "Comissao do Representante": commission, "Cod_Empresa": company,
                                   "Inativo Represent": inactive, "Descricao Gerencia": "VENDEDOR",
                                   "CGC Represent": cpf(rng), "Razao Social Represent": legal,
                                   "Endereco Represent": rng.choice(STREETS) + f", {rng.randint(10, 1999)}",
                                   "CEP Represent": f"13.{rng.randint(10, 99):03d}-{rng.randint(0, 999):03d}",
                                   "Bairro Represent": rng.choice(DISTRICTS), "Cidade Represent": city,
                                   "UF Represent": "SP", "Pais Represent": "BRASIL",
                                   "Telefone Represent": f"(19) 9{rng.randint(7000, 9999)}-{rng.randint(0, 9999):04d}",
                                   "Codigo_Cobrador": "01", "Descricao_Cobrador": "CARTEIRA"})

    # --- clients, suppliers, card administrators ---
    clients = []

    def client(code, kind, short, legal, person, doc, city, uf, **extra):
        row = {"Codigo": code, "Tipo": kind, "Nome Fantasia EmitDest": short, "Razao Social": legal,
               "Endereco": rng.choice(STREETS) + f", {rng.randint(10, 2999)}",
               "Bairro": rng.choice(DISTRICTS),
               "CEP": f"13.{rng.randint(10, 199):03d}-{rng.randint(0, 999):03d}", "Cidade": city, "UF": uf,
               "CGC": doc, "IE": "ISENTO" if person == "FISICA" else f"{rng.randint(100, 999)}.{rng.randint(100, 999)}.{rng.randint(100, 999)}.{rng.randint(100, 999)}",
               "Telefone": f"(19) {rng.randint(3200, 3899)}-{rng.randint(0, 9999):04d}",
               "Contato": short[:20], "Conta Contabil": "411010001/4000",
               "Codigo do Representante": "0001", "Nome Fantasia Represent": "BALCAO MATRIZ",
               "Situacao do Cliente": "BOM", "Tipo Assistencia": "EVENTUAL", "Tipo Pessoa": person,
               "Consumidor Final": "S" if person == "FISICA" else "N", "Km Frete": rng.randint(0, 60),
               "Data_Cadastro": f"2025-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}",
               "Inativo": "N", "Pais": "BRASIL", "Regime_Tributario": "OUTROS",
               "Taxa_Desconto Permitido": 5.0, "Data da Manutencao": "2026-11-30",
               "Hora da Manutencao": "17:45", "Chapa": "0001", "Nome": "ANTONIO CARLOS FERREIRA"}
        row.update(extra)
        demo.add_row(C, "DESTINAT", row)
        clients.append(row)
        return row

    client("0001", "C", "DIVERSOS", "CONSUMIDOR FINAL", "FISICA", "", "CAMPINAS", "SP",
           **{"Endereco": "", "Bairro": "", "CEP": "", "Telefone": "", "IE": "", "Km Frete": 0,
              "Contato": ""})
    for n in range(2, 31):
        code = f"{n:04d}"
        city, uf, _ = rng.choice(LOCAL_CITIES)
        if n % 3 == 0:
            word, suffix = rng.choice(COMPANY_WORDS)
            name = rng.choice(COMPANY_NAMES)
            legal = f"{word} {name} {suffix}"[:40]
            short = f"{word[:10]} {name}"[:20]
            client(code, "C", short, legal, "JURIDICA", cnpj(rng), city, uf,
                   **{"Regime_Tributario": rng.choice(["SIMPLES NACIONAL", "OUTROS"]),
                      "Endereco_Eletronico": f"compras{n}@{name.lower().replace(' ', '')}.com.br".encode("ascii", "ignore").decode()})
        else:
            first, last1, last2 = rng.choice(FIRST), rng.choice(LAST), rng.choice(LAST)
            legal = f"{first} {last1} {last2}"
            client(code, "C", f"{first} {last1}"[:20], legal, "FISICA", cpf(rng), city, uf,
                   **{"RG": f"{rng.randint(10, 59)}.{rng.randint(100, 999)}.{rng.randint(100, 999)}-{rng.randint(0, 9)}",
                      "Data de Nascimento": f"{rng.randint(1955, 2002)}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}",
                      "Celular": f"(19) 9{rng.randint(7000, 9999)}-{rng.randint(0, 9999):04d}"})
    # Clients the sale must stop or warn about.
    blocked = client("0031", "C", "GERSON MACEDO", "GERSON MACEDO FILHO", "FISICA", cpf(rng), "CAMPINAS", "SP",
                     **{"Situacao do Cliente": "PESSIMO"})
    overdue = client("0032", "C", "CONSTRUTORA VALE", "CONSTRUTORA VALE VERDE ENGENHARIA LTDA", "JURIDICA",
                     cnpj(rng), "VALINHOS", "SP", **{"Situacao do Cliente": "REGULAR"})
    client("0033", "C", "ODAIR BATISTA", "ODAIR BATISTA DE SOUZA", "FISICA", cpf(rng), "HORTOLÂNDIA", "SP",
           **{"Inativo": "S", "Data_Inativo": "2026-03-31"})
    client("0034", "C", "ELIANE PRAZO", "ELIANE CRISTINA PRAZERES", "FISICA", cpf(rng), "CAMPINAS", "SP",
           **{"CondPagto Cliente": "03", "Descricao CP Cliente": "30/60 DIAS",
              "Forma Pagamento Cliente": "NP", "Descricao FP Cliente": "NOTA PROMISSORIA",
              "Dia_Vencimento_Notinha": "10"})
    for i, (code, short, legal) in enumerate([
            ("9001", "BOA VISTA MATRIZ", "FERRAGENS BOA VISTA COMERCIO LTDA"),
            ("9002", "BOA VISTA SUMARE", "FERRAGENS BOA VISTA COM. LTDA - FILIAL")]):
        client(code, "E", short, legal, "JURIDICA", "", "CAMPINAS" if i == 0 else "SUMARÉ", "SP")
    root = cnpj(random.Random(4711), 1)
    clients[-2]["CGC"] = root
    clients[-1]["CGC"] = root[:11] + cnpj_branch_digits(root, 2)
    for code, short, _ in [(m[2], m[1], None) for m in MARCAS]:
        client(code, "F", short[:20], f"{short} IND. E COM. LTDA", "JURIDICA", cnpj(rng), "SÃO PAULO", "SP",
               **{"Telefone": f"(11) {rng.randint(2000, 5999)}-{rng.randint(0, 9999):04d}"})
    for code, short in [("9201", "CIELO"), ("9202", "REDE"), ("9203", "GETNET")]:
        client(code, "C", short, f"{short} ADMINISTRADORA DE CARTOES S.A.", "JURIDICA", cnpj(rng), "SÃO PAULO", "SP")

    for row in clients:
        code = row["Codigo"]
        if row["Tipo"] != "C":
            continue
        limit = 0.0 if code == "0001" else rng.choice([500.0, 1000.0, 2000.0, 5000.0])
        demo.add(C, "FICHACLI", **{"Codigo": code, "Limite de Credito": limit,
                                   "Maximo Dias Atraso": 5 if code == overdue["Codigo"] else 10,
                                   "Data_Cadastro": row["Data_Cadastro"], "Maior Atraso": 0,
                                   "Numero de Atrasos": 0})
    demo.add(C, "DESTMSG", **{"Codigo": blocked["Codigo"],
                              "Observacoes": "CLIENTE COM CHEQUES DEVOLVIDOS. VENDA SOMENTE A VISTA."})
    demo.add(C, "DESTMSG", **{"Codigo": overdue["Codigo"],
                              "Observacoes": "COBRAR DUPLICATA EM ATRASO ANTES DE NOVA VENDA A PRAZO."})
    demo.add(C, "DESTOBS", **{"Codigo": overdue["Codigo"], "Observacoes": "OBRA NA RUA DOS IPES, 300."})
    demo.add(C, "END_COB", **{"Codigo": overdue["Codigo"], "Endereco de Entrega": "RUA DOS IPÊS, 300",
                              "Bairro de Entrega": "JARDIM DO LAGO", "CEP de Entrega": "13.270-120",
                              "Cidade de Entrega": "VALINHOS", "UF de Entrega": "SP",
                              "Endereco de Cobranca": "AV. DAS AMOREIRAS, 1200", "Bairro de Cobranca": "CENTRO",
                              "CEP de Cobranca": "13.270-005", "Cidade de Cobranca": "VALINHOS",
                              "UF de Cobranca": "SP"})
    for row in clients[1:12]:
        demo.add(C, "DESTMAIL", **{"Codigo": row["Codigo"], "EmailTipo": "C",
                                   "Email": f"cliente{row['Codigo']}@exemplo.com.br"})
    demo.add(C, "DESTAUT", **{"Codigo": overdue["Codigo"], "Sequencia": 1, "Nome": "RICARDO TAVARES",
                              "Endereco": "RUA DOS IPÊS, 300", "CgcCpf": cpf(rng), "Telefone": "(19) 98811-2233",
                              "DataAutorizacao": "2026-06-01"})
    for code, desc in [("1001", "ADMINISTRACAO"), ("1002", "LOJA MATRIZ"), ("1003", "LOJA FILIAL")]:
        demo.add(CC, "CCUSTO", **{"Codigo CCusto": code, "Descricao CCusto": desc})

    # --- N_VENDAS registers ---
    for uf, name, code, rate in ESTADOS:
        demo.add(V, "ESTADOS", **{"UF": uf, "Descricao": name, "Codigo_UF": code, "Aliquota de ICMS": rate})
    demo.add(V, "VEICULOS", **{"Codigo do Veiculo": "001", "Placa do Veiculo": "FRT2C41", "UF Veiculo": "SP",
                               "RNTC Veiculo": ""})
    demo.add(V, "VEICULOS", **{"Codigo do Veiculo": "002", "Placa do Veiculo": "GKA7B19", "UF Veiculo": "SP",
                               "RNTC Veiculo": ""})
    for code, short, legal, addr, district, zipc, city, uf, vehicle, plate, freight in TRANSPOR:
        demo.add(V, "TRANSPOR", **{"Codigo da Transportadora": code, "Nome Fantasia Transport": short,
                                   "Razao Social Transport": legal, "Endereco Transport": addr,
                                   "Bairro Transport": district, "CEP Transport": zipc, "Cidade Transport": city,
                                   "UF Transport": uf, "CGC Transport": cnpj(rng) if addr else "",
                                   "IE Transport": "", "Codigo do Veiculo": vehicle, "Placa do Veiculo": plate,
                                   "UF Veiculo": "SP" if plate else "", "Frete por Conta": freight})
    for code, desc, n, kind, days, rate in CONDPGTO:
        demo.add(V, "CONDPGTO", **{"Condicao de Pagamento": code, "Descricao CondPagto": desc,
                                   "Numero de Parcelas": n, "Tipo de Pagamento": kind, "Composicao de Dias": days,
                                   "Utiliza_Quintor": "S", "Taxa Financeira": rate})
    for code, desc, cfo, upd, mov, pres, counter, titles, calc in DESTIN:
        demo.add(V, "DESTIN", **{"Codigo da Destinacao": code, "Descricao da Destinacao": desc, "CFO": cfo,
                                 "Atualiza Estoque": upd, "Tipo Movimento Estoque": mov, "IndPres": pres,
                                 "Utiliza_Balcao": counter, "Gera Duplicata": titles, "Calcula_nota": calc,
                                 "Sem Reducao BCICMS": "N", "Aliquota credICMS NOSN": 0.0})
    for code, desc, tlmk, active in [("00001", "TABELA VAREJO", "S", "S"), ("00002", "TABELA ATACADO", "S", "S"),
                                     ("00003", "TABELA PROMOCAO 2025", "S", "N")]:
        demo.add(V, "TBPRCAB", **{"Codigo da Tabela": code, "Descricao da Tabela": desc, "Usa_TLMK": tlmk,
                                  "Ativa": active})
    for table in ("00001", "00002"):
        for code, _, _, _, _, rate in CONDPGTO:
            demo.add(V, "TBPRCPG", **{"Codigo da Tabela": table, "Condicao de Pagamento": code,
                                      "Taxa Financeira": rate if table == "00001" else rate / 2})
    for n, (code, name) in enumerate([("RO", "ROM"), ("NF1", "NF")]):
        for company, _, _, _, _, _, _ in EMPRESAS:
            demo.add(V, "NUMERONF", **{"Codigo da Empresa": company, "Codigo do Documento": code,
                                       "Tipo do Documento": name, "Serie do Documento": "1", "Proximo Numero": 1,
                                       "Data Ultima Emissao": None, "Mensagem": ""})
    for company, *_ in EMPRESAS:
        demo.add(V, "NUMERODP", **{"Codigo da Empresa": company, "Codigo do Documento": "DP",
                                   "Tipo do Documento": "DUP", "Serie do Documento": "1", "Proximo Numero": 1,
                                   "Mensagem": ""})
        if company == "0002":
            # Company 0002 numbers its bills: romaneios bill under "RO", notes under "DUP".
            for code, kind, first_number in [("RO", "ROM", 500), ("DUP", "DUP", 700)]:
                demo.add(V, "NUMERODP", **{"Codigo da Empresa": company, "Codigo do Documento": code,
                                           "Tipo do Documento": kind, "Serie do Documento": "1",
                                           "Proximo Numero": first_number, "Mensagem": ""})
        for limit, commission in [(3.0, 3.0), (5.0, 2.0), (10.0, 1.0), (100.0, 0.5)]:
            demo.add(V, "TRDESCTO", **{"Codigo da Empresa": company, "Codigo da Tabela": "00000",
                                       "Codigo do Representante": "0000", "Composicao de Dias": "0",
                                       "Taxa de Desconto": limit, "Taxa de Comissao Normal": commission})
        admins = {"VISA": "9201", "MASTERCARD": "9202", "ELO": "9203", "HIPERCARD": "9202", "AMEX": "9201",
                  "CARTAO DA LOJA": "0001"}
        for name in CARTOES:
            demo.add(V, "P_CARTAO", **{"Codigo_Empresa": company, "Nome do Cartao": name,
                                       "Codigo Destinat": admins[name], "Numero Dias Vencimento": 30,
                                       "Codigo da Conta": "0003" if company == "0001" else "0004",
                                       "Tx_Descto_Administradora": 3.2 if name != "CARTAO DA LOJA" else 0.0})
        demo.add(V, "P_FATURA", **{"Codigo_Empresa": company})
        demo.add(V, "P_CUPOM", **{"Codigo_Empresa": company})
    for km in range(0, 101):
        demo.add(V, "TABFRETE", **{"KM INICIAL": km, "Taxa": round(1.0 + km * 0.05, 2),
                                   "Valor Minimo": 15.0 + (km // 10) * 5.0})

    # Company parameters (the counter's switches).
    for company, *_ in EMPRESAS:
        first = company == "0001"
        p = {"Codigo_Empresa": company, "Agrupa Itens": "S", "UTiliza_Alteracao_Preco": "P",
             "Gera_VendasPrazo_Automat": "S", "Gera_VendasVista_Automat": "S",
             "Gera_Duplicatas_AVista": "N", "Utiliza_Bloqueio_Descto": "P", "Utiliza_Bloqueio_DesctoUn": "P",
             "Tipo_Bloqueio_Descto": "I", "Tipo_Bloqueio_DesctoUn": "I", "Taxa_Bloqueio_Descto": 10.0,
             "Taxa_Bloqueio_DesctoUn": 5.0, "Bloqueia_Cliente_Situacao": "S",
             "Bloqueia_Estoque_Negativo": "N" if first else "S", "Bloqueia_Reemissao_NF": "S",
             "Utiliza_Controle_Cheques": "S", "Codigo_Cliente": "0001", "Codigo_Cond_Pagto": "01",
             "Controla_Caixa": "N" if first else "S", "Codigo_Destinacao": "001",
             "Codigo_Forma_Pagto": "DN", "Tabela_Preco": "00001", "Codigo_Transportadora": "0004",
             "Codigo_Vendedor": "0001" if first else "0004", "Utiliza_Comissao_Marca": "N",
             "Calcula_Comissao_Vencto": "N" if first else "S", "Codigo_Conta_Caixa": "0001" if first else "0002",
             "Datas_Vencimentos": "N" if first else "F", "Desconto Unitario": "S", "Utiliza_Dias_Atraso": "P",
             "Gera_Duplicatas_Numero": "N" if first else "D", "Exibe_Desc_Complete": "N",
             "Exibe_Todas_Vendas": "S", "Exporta_NFE": "S" if first else "N", "Gera_Fatura_Igual_OF": "N",
             "Forma_Calcular": "N", "Duplicata_Forma_TxJuros": "M", "Utiliza_Limite_Credito": "P",
             "Mantem_Ultima_Consulta": "N", "Pega_Preco_Tabela_Cpagto": "S",
             "Utiliza_Rateio_Comissao": "N" if first else "T",
             "Script_Impressao_NF": "" if first else "NFISCAL", "Script_Impressao_Romaneio": "ROMANEIO",
             "Script_Impressao_NP": "PROMISSO", "Utiliza_Transferencia": "S" if first else "N", "Duplicata_TxJuros": 2.0,
             "Exibe_Custo_Item_Consulta": "S", "Utiliza_Codigo_Barras": "S", "Utiliza_Comissao_Vendedor": "S",
             "Utiliza_Comissao_VendReal": "N", "Utiliza_Referencia": "S", "Utiliza_TabPreco_Cliente": "N",
             "Utiliza_TabPreco_Repres": "N", "Not_Codigo do Documento": "NF1", "Rom_Codigo do Documento": "RO",
             "Rom_Serie do Documento": "1", "Utiliza_Entrada": "N" if first else "1", "Utiliza CP e FP Cliente": "N",
             "Bloqueia_Imp_Suspende": "P", "Utiliza_Entr_Futura": "S" if first else "N", "Altera_Cadastro_Cliente": "S",
             "Ver_Credito_Cliente": "S", "Utiliza_Desconto_APrazo": "S", "NLCheque_Igual_NF": "N",
             "Utiliza_Cond_Pagto_Item": "N", "Utiliza_Tabela_Preco_Item": "N", "Utiliza_Modo_Posto": "N",
             "Tipo_Consulta_Cliente": "N", "Bloqueio_Meses_SemVenda": 0, "Bloqueia Cancelamento": "N",
             "Bloqueia_Alteracao_NF": "N", "NDias_Bloqueio_SPC": 0}
        demo.add_row(V, "P_SARWIN", p)

    # --- items and prices ---
    for sigla in ["UN", "PC", "CX", "KG", "M", "M2", "M3", "LT", "GL", "SC", "RL", "PAR", "JG", "CJ", "SV"]:
        demo.add(E, "UNIDADES", **{"Sigla da Unidade": sigla})
    for n, fam in enumerate(FAMILIES, 1):
        demo.add(E, "FAMILIA", **{"Codigo da Familia": f"{n:04d}", "Descricao da Familia": fam})
    for kind, desc, account in [("P", "PRODUTO PARA REVENDA", "1.1.3.01"), ("C", "SERVICO", "3.1.2.01"),
                                ("T", "TERCEIROS", "1.1.3.02"), ("O", "OUTROS", "1.1.3.09"),
                                ("M", "MATERIA-PRIMA", "1.1.3.03"), ("D", "DESPESA", "4.1.1.01")]:
        demo.add(E, "TPITEM", **{"Tipo do Item": kind, "Descricao do Tipo": desc, "Conta Contabil": account})
    for code, desc in [("O", "OUTROS"), ("V", "A VISTA"), ("P", "A PRAZO")]:
        demo.add(E, "TPPAGTO", **{"Tipo de Pagamento": code, "Descricao Tipo Pagamento": desc})
    for code, name, supplier in MARCAS:
        demo.add(E, "MARCAS", **{"Codigo da Marca": code, "Descricao da Marca": name,
                                 "Codigo_Fornecedor_Marca": supplier})
    brand_name = {m[0]: m[1] for m in MARCAS}
    brand_supplier = {m[0]: m[2] for m in MARCAS}

    items = []
    n = 0
    for family, group, unit, ncm, base, names, sizes in CATALOGUE:
        for name in names:
            for s, size in enumerate(sizes):
                n += 1
                desc = f"{name} {size}".strip()
                price = round(base * (1 + 0.35 * s) * rng.uniform(0.8, 1.25), 2)
                items.append((f"{n:010d}", desc, family, group, unit, ncm, price, "P"))
    for name, price in SERVICES:
        n += 1
        items.append((f"{n:010d}", name, "SERVICOS", "SERVICOS", "SV", "00000000", price, "C"))
    family_code = {fam: f"{i:04d}" for i, fam in enumerate(FAMILIES, 1)}
    for code, desc, family, group, unit, ncm, price, kind in items:
        k = int(code)
        service = kind == "C"
        brand = "" if service else FAMILY_BRAND[family]
        substituted = family in ("TINTAS", "ELETRICA") and not service
        cost = round(price * 0.62, 4)
        demo.add(E, "ITENS", **{
            "Codigo do Item": code, "Codigo de Barras": "" if service else ean13(f"789{7000 + k:05d}{k:04d}"[:12]),
            "Referencia": f"BV-{k:05d}", "Inativo": "S" if k % 97 == 0 else "N", "Tipo do Item": kind,
            "Descricao do Item": desc, "Descricao Complementar": f"{desc} - {group}",
            "Unidade Fiscal": unit, "Tributacao de ICMS": "S" if service else ("F" if substituted else "T"),
            "Aliquota Reduzida BCICMS": 0.0, "Aliquota de ICMS": 0.0 if service else 18.0,
            "Tributacao de ISSQN": "T" if service else "N", "Aliquota de ISSQN": 5.0 if service else 0.0,
            "Tipo Tributacao": "041" if service else ("060" if substituted else "000"),
            "Comissao do Item": 0.0 if service else 1.0, "Peso Liquido": 0.0 if service else round(rng.uniform(0.05, 25), 3),
            "Peso Embalagem": 0.0 if service else round(rng.uniform(0.01, 0.5), 3), "Volumes": 1.0,
            "Cofins_Aliquota": 3.0, "Cofins_CST": "01", "CSOSN": "" if service else ("500" if substituted else "102"),
            "IPI_CST": "53", "NCM": "" if service else ncm, "PIS_Aliquota": 0.65, "PIS_CST": "01",
            "Codigo da Marca": brand, "Fator Conversao Embalagem": 1.0, "Codigo da Grade": "",
            "Codigo Fornecedor": brand_supplier.get(brand, ""),
            "Localizacao": "" if service else f"R{(k % 9) + 1:02d}-P{(k % 5) + 1:02d}",
            "Descricao da Marca": brand_name.get(brand, ""), "Observacao": "",
            "Descricao da Familia": family, "Descricao do Grupo": group, "Unidade Embalagem": unit,
            "Unidade Interna": unit, "Unidade Entrada": unit})
        demo.add(E, "ITEN_COM", **{"Codigo do Item": code, "Edita Descricao do Item": "S" if service else "N",
                                   "Desconto Maximo": 0.0 if service else 10.0})
        if brand:
            demo.add(E, "FORNPROD", **{"Codigo do Item": code, "Codigo Fornecedor": brand_supplier[brand],
                                       "Referencia Fornecedor": f"F{k:06d}"})
        promo = k % 23 == 0
        demo.add(V, "TBPRITE", **{"Codigo da Tabela": "00001", "Codigo do Item": code, "Preco Unitario": price,
                                  "Em Promocao": "S" if promo else "N"})
        demo.add(V, "TBPRITE", **{"Codigo da Tabela": "00002", "Codigo do Item": code,
                                  "Preco Unitario": round(price * 0.9, 2), "Em Promocao": "N"})
        if not service:
            for company, *_ in EMPRESAS:
                qty = float(rng.randint(0, 120) if company == "0001" else rng.randint(0, 40))
                demo.add(E, "SDESTQ", **{
                    "Codigo da Empresa": company, "Codigo do Item": code,
                    "Ano Referencia": month_expr("Y"), "Mes Referencia": month_expr("M"),
                    "Saldo Inicial": qty, "Custo Total Inicial": round(qty * cost, 2), "Ultimo Custo Inicial": cost,
                    "Saldo Atual": qty, "Custo Total Atual": round(qty * cost, 2), "Ultimo Custo Atual": cost,
                    "Preco de Custo": cost, "Data do Preco de Custo": "2026-10-05", "Situacao": ""})
                demo.add(E, "ESTQPRM", **{"Codigo da Empresa": company, "Codigo do Item": code,
                                          "Estoque Minimo": 5.0, "Estoque Maximo": 200.0, "Ponto de Reposicao": 10.0,
                                          "Quantidade Comprada": 0.0, "Quantidade Empenhada": 0.0})
    # An item of type "D" whose description the clerk types on the sale (ITEN_COM "S").
    demo.add(E, "ITENS", **{
        "Codigo do Item": "0000000900", "Codigo de Barras": "", "Referencia": "BV-00900", "Inativo": "N",
        "Tipo do Item": "D", "Descricao do Item": "CORTE SOB MEDIDA", "Descricao Complementar": "CORTE SOB MEDIDA - DIVERSOS",
        "Unidade Fiscal": "UN", "Tributacao de ICMS": "T", "Aliquota Reduzida BCICMS": 0.0, "Aliquota de ICMS": 18.0,
        "Tributacao de ISSQN": "N", "Aliquota de ISSQN": 0.0, "Tipo Tributacao": "000", "Comissao do Item": 1.0,
        "Peso Liquido": 0.0, "Peso Embalagem": 0.0, "Volumes": 1.0, "Cofins_Aliquota": 3.0, "Cofins_CST": "01",
        "CSOSN": "102", "IPI_CST": "53", "NCM": "00000000", "PIS_Aliquota": 0.65, "PIS_CST": "01",
        "Codigo da Marca": "", "Fator Conversao Embalagem": 1.0, "Codigo da Grade": "", "Codigo Fornecedor": "",
        "Localizacao": "", "Descricao da Marca": "", "Observacao": "", "Descricao da Familia": "DIVERSOS",
        "Descricao do Grupo": "DIVERSOS", "Unidade Embalagem": "UN", "Unidade Interna": "UN", "Unidade Entrada": "UN"})
    demo.add(E, "ITEN_COM", **{"Codigo do Item": "0000000900", "Edita Descricao do Item": "S", "Desconto Maximo": 0.0})
    for table in ("00001", "00002"):
        demo.add(V, "TBPRITE", **{"Codigo da Tabela": table, "Codigo do Item": "0000000900", "Preco Unitario": 25.0,
                                  "Em Promocao": "N"})
    demo.statement(E, (
        "-- The month rows of the next eleven months start from the balance of the current one.\n"
        'INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia",\n'
        '    "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual",\n'
        '    "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao")\n'
        "  WITH RECURSIVE m(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM m WHERE k < 11)\n"
        '  SELECT s."Codigo da Empresa", s."Codigo do Item",\n'
        "    strftime('%Y', 'now', 'localtime', 'start of month', '+' || m.k || ' months'),\n"
        "    strftime('%m', 'now', 'localtime', 'start of month', '+' || m.k || ' months'),\n"
        '    s."Saldo Atual", s."Custo Total Atual", s."Ultimo Custo Atual", s."Saldo Atual", s."Custo Total Atual",\n'
        '    s."Ultimo Custo Atual", s."Preco de Custo", s."Data do Preco de Custo", s."Situacao"\n'
        '  FROM "SDESTQ" s, m\n'
        "  WHERE s.\"Ano Referencia\" = strftime('%Y', 'now', 'localtime')\n"
        "    AND s.\"Mes Referencia\" = strftime('%m', 'now', 'localtime');"))
    for code, *_rest in items[:3]:
        demo.add(V, "TBPRCIT", **{"Codigo da Tabela": "00001", "Codigo": "0003", "Codigo do Item": code,
                                  "Preco Unitario": 9.5, "Em Promocao": "N"})
        demo.add(V, "TBPRRIT", **{"Codigo da Tabela": "00001", "Codigo do Representante": "0002",
                                  "Codigo do Item": code, "Preco Unitario": 9.9, "Em Promocao": "N"})

    # --- an open order of a client, to bill at the counter ---
    order_client = next(r for r in clients if r["Codigo"] == "0005")
    order_items = [items[3], items[40], items[75]]
    total = 0.0
    for i, (code, desc, _f, _g, unit, _n, price, kind) in enumerate(order_items, 1):
        qty = float(i * 2)
        total += qty * price
        demo.add(V, "PEDIDOI", **{"Numero do Pedido": "000101", "Item do Pedido": i, "Codigo do Item": code,
                                  "Descricao do Item": desc, "Quantidade": qty, "Quantidade Faturada": 0.0,
                                  "Preco Unitario": price, "Tipo do Item": kind, "Unidade Fiscal": unit,
                                  "Preco Unitario Tabela": price, "Preco Total": round(qty * price, 2),
                                  "Tributacao de ICMS": "T", "Aliquota de ICMS": 18.0, "Codigo da Tabela": "00001",
                                  "Taxa Desconto Unitario": 0.0, "Valor Desconto Unitario": 0.0, "CFO": "5102",
                                  "Tipo Tributacao": "000", "CSOSN": "102"})
    demo.rows[V].insert(0, ("PEDIDOC", {
        "Numero do Pedido": "000101", "Codigo da Empresa": "0001", "Nome Fantasia Empresa": "FERRAGENS BOA VISTA",
        "Data de Emissao": "2026-12-01", "Data de Entrega": "2026-12-20", "Tipo": "C",
        "Codigo": order_client["Codigo"], "Nome Fantasia EmitDest": order_client["Nome Fantasia EmitDest"],
        "Razao Social": order_client["Razao Social"], "Cidade": order_client["Cidade"], "UF": "SP",
        "CGC": order_client["CGC"], "Codigo do Representante": "0002", "Nome Fantasia Represent": "MARIA APARECIDA",
        "Comissao do Representante": 2.0, "Condicao de Pagamento": "03", "Descricao CondPagto": "30/60 DIAS",
        "Tipo de Pagamento": "P", "Forma de Pagamento": "NP", "Codigo da Destinacao": "001",
        "Descricao da Destinacao": "VENDA", "CFO": "5102", "Codigo da Transportadora": "0004",
        "Valor Mercadoria": round(total, 2), "Valor Nota Fiscal": round(total, 2),
        "Situacao do Pedido": "ABERTO", "Codigo da Tabela": "00001", "Sistema Gerador": "QU"}))

    # --- purchase order still open (pending quantities in the product query) ---
    demo.add(CO, "OCC", **{"Numero da OC": "000051", "Situacao da OC": "ABERTO", "Data de Entrega": "2026-12-28",
                           "Codigo da Empresa": "0001", "Codigo do Fornecedor": "9101", "Data de Emissao": "2026-12-02"})
    for i, (code, desc, *_r) in enumerate(items[:4], 1):
        demo.add(CO, "OCI", **{"Numero da OC": "000051", "Item da OC": i, "Codigo do Item": code,
                               "Descricao do Item": desc, "Quantidade": 50.0, "Quantidade Entregue": 10.0 * (i - 1),
                               "Preco Unitario": round(items[i - 1][6] * 0.6, 2)})

    # --- accounts ---
    for code, company, short, kind, desc in [("0001", "0001", "FERRAGENS BOA VISTA", "D", "CAIXA LOJA MATRIZ"),
                                              ("0002", "0002", "BOA VISTA SUMARE", "D", "CAIXA LOJA FILIAL"),
                                              ("0003", "0001", "FERRAGENS BOA VISTA", "C", "BANCO DO BRASIL C/C 12345-6"),
                                              ("0004", "0002", "BOA VISTA SUMARE", "C", "BRADESCO C/C 7788-1")]:
        demo.add(CC, "CONTA", **{"Codigo da Conta": code, "Codigo da Empresa": company,
                                 "Nome Fantasia Empresa": short, "Tipo da Conta": kind, "Descricao da Conta": desc})
    plans = [("1.1.01.001", "CAIXA"), ("1.1.02.001", "BANCOS CONTA MOVIMENTO"),
             ("1.1.03.001", "CLIENTES - DUPLICATAS A RECEBER"), ("1.1.03.002", "CARTOES DE DEBITO A RECEBER"),
             ("1.1.03.003", "CARTOES DE CREDITO A RECEBER"), ("2.1.01.001", "FORNECEDORES"),
             ("3.1.01.001", "VENDAS DE MERCADORIAS A VISTA"), ("3.1.01.002", "VENDAS DE MERCADORIAS A PRAZO"),
             ("3.1.02.001", "RECEITA DE SERVICOS")]
    for code, desc in plans:
        demo.add(CC, "PLCONTAS", **{"Codigo Plano_Conta": code, "Descricao Plano_Conta": desc})
    for company, *_ in EMPRESAS:
        demo.add(CR, "P_DUPLIC", **{"Codigo_Empresa": company, "Plano_Conta_AVista": "3.1.01.001",
                                    "Plano_Conta_APrazo": "3.1.01.002", "Plano_Conta_Debito": "1.1.03.002",
                                    "Plano_Conta_Credito": "1.1.03.003"})
        demo.add(CP, "P_TITULO", **{"Codigo_Empresa": company, "Plano_Conta_AVista": "2.1.01.001",
                                    "Plano_Conta_APrazo": "2.1.01.001"})

    # --- receivables: an overdue title and titles not yet due ---
    def title(number, client_row, doc, seq, issued, due, value, balance):
        demo.add(CR, "DUPLIC", **{
            "Numero do Lancamento": number, "Codigo da Empresa": "0001", "Nome Fantasia Empresa": "FERRAGENS BOA VISTA",
            "Codigo do Documento": "DP", "Numero do Documento": doc, "Codigo do Destinatario": client_row["Codigo"],
            "Tipo": "C", "Nome Fantasia EmitDest": client_row["Nome Fantasia EmitDest"],
            "Data de Emissao": issued, "Razao Social": client_row["Razao Social"], "Data de Vencimento": due,
            "Data a Receber": due, "Tipo do Lancamento": "E", "Descricao do Lancamento": "CARTEIRA",
            "Tipo do Documento": "DUP", "Serie do Documento": "1", "Sistema Gerador": "DU",
            "Tipo Docto Gerador": "DUP", "Numero Docto Gerador": doc[:6], "Sequencia Gerador": seq,
            "Valor do Documento": value, "Saldo do Documento": balance, "Tipo do Pagamento": "BO",
            "Descricao Tipo Pagamento": "BOLETO BANCARIO", "Codigo da Conta": "0003",
            "Descricao da Conta": "BANCO DO BRASIL C/C 12345-6", "Codigo do Representante": "0002",
            "Nome Fantasia Represent": "MARIA APARECIDA", "Codigo do Cobrador": "01",
            "Descricao do Cobrador": "CARTEIRA", "Codigo Plano_Conta": "1.1.03.001",
            "Descricao Plano_Conta": "CLIENTES - DUPLICATAS A RECEBER", "Codigo_Usuario": "0001",
            "Data_Inclusao": issued, "Hora_Inclusao": "10:15", "Numero_Controle_Dia": "000001"})
    title("000001", overdue, "000870/A", "01", "2026-08-10", "2026-09-09", 1850.0, 1850.0)
    title("000002", overdue, "000870/B", "02", "2026-08-10", "2026-10-09", 1850.0, 0.0)
    regular = next(r for r in clients if r["Codigo"] == "0004")
    title("000003", regular, "000912/A", "01", days_from_today(-10), days_from_today(20), 420.0, 420.0)
    title("000004", regular, "000912/B", "02", days_from_today(-10), days_from_today(50), 420.0, 420.0)
    # The credit query's example (client 0030): one title overdue, one not yet due.
    credit = next(r for r in clients if r["Codigo"] == "0030")
    title("000005", credit, "000950/A", "01", days_from_today(-40), days_from_today(-10), 250.0, 250.0)
    title("000006", credit, "000950/B", "02", days_from_today(-10), days_from_today(20), 300.0, 300.0)

    # --- banks and a known cheque issuer ---
    for code, name in BANCOS:
        demo.add(CH, "BANCO", **{"Codigo_Banco": code, "Nome_Banco": name})
    demo.add(CH, "CDPESSOA", **{"Codigo_Banco": "001", "Agencia": "3344", "Numero_Conta": "0102030",
                                "CPF": clients[3]["CGC"], "Titular_Cheque": clients[3]["Razao Social"],
                                "Cidade": clients[3]["Cidade"], "UF": "SP", "Numero_Cheque": "850001",
                                "Data Vencimento": "2026-11-10"})

    build_note_example(demo, len(items))
    build_credit_example(demo, clients, items)
    build_future_delivery(demo, items)
    build_closing_example(demo, clients)
    build_transfer(demo)
    build_till_example(demo)
    return clients, items


def build_till_example(demo):
    """A till of the day before the tree is laid out (company 0002 keeps till control): its float
    and a few entries, shown read-only by the till window when that date is chosen."""
    V = "N_VENDAS"
    day = days_from_today(-1)
    demo.add(V, "BALCXC", **{"Id_BalCxC": 901, "Data": day, "Fundo_de_Caixa": 200.0})
    for number, (kind, desc, value, form) in enumerate([
            ("ENTRADA", "SUPRIMENTO", 100.0, "DN"),
            ("ENTRADA", "RECEBIMENTO DUPLICATA 000870/B", 420.0, "CH"),
            ("SAIDA", "PAGAMENTO DE FRETE - RODOCAMP", 35.5, "DN"),
            ("SAIDA", "SANGRIA", 150.0, "DN"),
            ("SAIDA", "CAFE E AGUA DA LOJA", 18.9, "DN")], start=9001):
        demo.add(V, "BALCXI", **{"Id_BalCxI": number, "Id_BalCxC": 901, "Data_Lancamento": None,
                                 "Hora_Lancamento": None, "Codigo_Usuario": None, "Tipo": kind,
                                 "Descricao": desc, "Valor": value, "Forma_de_Pagamento": form})


def build_credit_example(demo, clients, items):
    """Client 0030 of company 0001 for the credit query: an open sale order whose first line is partly
    billed (open value 6 x 12,50 + 2 x 40,00 = 155,00) and cheques of every kind: one returned
    ("SEM FUNDO", 120,00), one to clear (200,00), two cleared 3 and 8 days ago (80,00 and 90,00)
    and one exchanged ("TROCADO", 60,00). With the titles above (250,00 overdue, 300,00 not yet due)
    the position adds up to 155 + 300 + 250 + 320 + 80 = 1.105,00."""
    V, CH = "N_VENDAS", "N_CHEQREC"
    client = next(r for r in clients if r["Codigo"] == "0030")
    lines = [(items[10], 10.0, 4.0, 12.5), (items[11], 2.0, 0.0, 40.0)]
    for i, ((code, desc, _f, _g, unit, _n, _price, kind), qty, billed, price) in enumerate(lines, 1):
        demo.add(V, "PEDIDOI", **{"Numero do Pedido": "000104", "Item do Pedido": i, "Codigo do Item": code,
                                  "Descricao do Item": desc, "Quantidade": qty, "Quantidade Faturada": billed,
                                  "Preco Unitario": price, "Tipo do Item": kind, "Unidade Fiscal": unit,
                                  "Preco Unitario Tabela": price, "Preco Total": round(qty * price, 2),
                                  "Tributacao de ICMS": "T", "Aliquota de ICMS": 18.0, "Codigo da Tabela": "00001",
                                  "Taxa Desconto Unitario": 0.0, "Valor Desconto Unitario": 0.0, "CFO": "5102",
                                  "Tipo Tributacao": "000", "CSOSN": "102"})
    demo.rows[V].insert(0, ("PEDIDOC", {
        "Numero do Pedido": "000104", "Codigo da Empresa": "0001", "Nome Fantasia Empresa": "FERRAGENS BOA VISTA",
        "Data de Emissao": days_from_today(-5), "Data de Entrega": days_from_today(10), "Tipo": "C",
        "Codigo": client["Codigo"], "Nome Fantasia EmitDest": client["Nome Fantasia EmitDest"],
        "Razao Social": client["Razao Social"], "Cidade": client["Cidade"], "UF": client["UF"],
        "CGC": client["CGC"], "Codigo do Representante": "0002", "Nome Fantasia Represent": "MARIA APARECIDA",
        "Comissao do Representante": 2.0, "Condicao de Pagamento": "02", "Descricao CondPagto": "30 DIAS",
        "Tipo de Pagamento": "P", "Forma de Pagamento": "DP", "Codigo da Destinacao": "001",
        "Descricao da Destinacao": "VENDA", "CFO": "5102", "Codigo da Transportadora": "0004",
        "Valor Mercadoria": 205.0, "Valor Nota Fiscal": 205.0,
        "Situacao do Pedido": "ABERTO", "Codigo da Tabela": "00001", "Sistema Gerador": "BA"}))
    demo.add(CH, "CHEQUEC", **{"Numero do Lancamento": 1, "Codigo da Empresa": "0001",
                               "Nome Fantasia Empresa": "FERRAGENS BOA VISTA", "Codigo": client["Codigo"],
                               "Razao Social": client["Razao Social"], "Codigo do Representante": "0002",
                               "Nome Fantasia Represent": "MARIA APARECIDA", "Data de Entrada": days_from_today(-30),
                               "Valor Total": 550.0, "Codigo_Usuario": "0001", "Data_Inclusao": days_from_today(-30),
                               "Hora_Inclusao": "11:20", "Numero_Controle_Dia": "000001"})
    cheques = [("SEM FUNDO", -20, 120.0, "900101"), ("EM ABERTO", 15, 200.0, "900102"),
               ("LIQUIDADO", -3, 80.0, "900103"), ("LIQUIDADO", -8, 90.0, "900104"),
               ("TROCADO", -2, 60.0, "900105")]
    for seq, (situation, due, value, number) in enumerate(cheques, 1):
        demo.add(CH, "CHEQUEI", **{"Numero do Lancamento": 1, "Sequencia do Cheque": seq, "Codigo_Banco": "001",
                                   "Nome_Banco": "BANCO DO BRASIL", "Agencia": "3344", "Numero_Conta": "0555666",
                                   "Numero_Cheque": number, "CPF": client["CGC"], "Tipo_Emitente": "JURIDICA",
                                   "Titular_Cheque": client["Razao Social"], "Cidade": client["Cidade"],
                                   "UF": client["UF"], "Data Vencimento": days_from_today(due), "Valor": value,
                                   "Situacao": situation, "Codigo_Cliente": client["Codigo"],
                                   "Data_Entrada": days_from_today(-30), "Codigo da Empresa": "0001",
                                   "Codigo_Usuario": "0001", "Data_Inclusao": days_from_today(-30),
                                   "Hora_Inclusao": "11:20", "Numero_Controle_Dia": "000001"})


def build_future_delivery(demo, items):
    """A future-delivery order of company 0001, billed at the counter when its client's sale starts:
    client 0036 of Santa Bárbara d'Oeste (a city added for it), destination 006, three lines of
    items outside order 000101, one of them 10 ordered and 4 already billed."""
    V, C = "N_VENDAS", "N_CADASTRO"
    demo.add(C, "CIDADES", **{"Cidade": "STA BÁRBARA D'OESTE", "UF": "SP", "Codigo_Cidade": "3545803"})
    demo.add_row(C, "DESTINAT", {
        "Codigo": "0036", "Tipo": "C", "Nome Fantasia EmitDest": "MARCENARIA OESTE",
        "Razao Social": "MARCENARIA OESTE MOVEIS SOB MEDIDA LTDA", "Endereco": "RUA DO ROSARIO, 415",
        "Bairro": "CENTRO", "CEP": "13.450-020", "Cidade": "STA BÁRBARA D'OESTE", "UF": "SP",
        "CGC": cnpj(random.Random(1636)), "IE": "606.112.408.110", "Telefone": "(19) 3455-1620",
        "Contato": "MARCENARIA OESTE", "Conta Contabil": "411010001/4000", "Codigo do Representante": "0001",
        "Nome Fantasia Represent": "BALCAO MATRIZ", "Situacao do Cliente": "BOM", "Tipo Assistencia": "EVENTUAL",
        "Tipo Pessoa": "JURIDICA", "Consumidor Final": "N", "Km Frete": 35, "Data_Cadastro": "2025-06-10",
        "Inativo": "N", "Pais": "BRASIL", "Regime_Tributario": "OUTROS", "Taxa_Desconto Permitido": 5.0,
        "Data da Manutencao": "2026-11-30", "Hora da Manutencao": "17:45", "Chapa": "0001",
        "Nome": "ANTONIO CARLOS FERREIRA"})
    total = 0.0
    # Line 1 was sold with 1,97 off a unit (its "Valor Desconto Item" is the whole order line's).
    for i, ((code, desc, _f, _g, unit, _n, price, kind), qty, billed, off) in enumerate(
            zip([items[5], items[6], items[7]], [10.0, 4.0, 2.0], [4.0, 0.0, 0.0], [1.97, 0.0, 0.0]), 1):
        total += qty * price
        demo.add(V, "PEDIDOI", **{"Numero do Pedido": "000103", "Item do Pedido": i, "Codigo do Item": code,
                                  "Descricao do Item": desc, "Quantidade": qty, "Quantidade Faturada": billed,
                                  "Preco Unitario": price, "Tipo do Item": kind, "Unidade Fiscal": unit,
                                  "Preco Unitario Tabela": price, "Preco Total": round(qty * price, 2),
                                  "Tributacao de ICMS": "T", "Aliquota de ICMS": 18.0, "Codigo da Tabela": "00001",
                                  "Taxa Desconto Unitario": 0.0, "Valor Desconto Unitario": off,
                                  "Valor Desconto Item": round(qty * off, 2), "CFO": "5117",
                                  "Tipo Tributacao": "000", "CSOSN": "102"})
    demo.add(V, "PEDIDOC", **{
        "Numero do Pedido": "000103", "Codigo da Empresa": "0001", "Nome Fantasia Empresa": "FERRAGENS BOA VISTA",
        "Data de Emissao": "2026-11-20", "Data de Entrega": "2026-12-30", "Tipo": "C", "Codigo": "0036",
        "Nome Fantasia EmitDest": "MARCENARIA OESTE", "Razao Social": "MARCENARIA OESTE MOVEIS SOB MEDIDA LTDA",
        "Cidade": "STA BÁRBARA D'OESTE", "UF": "SP", "Codigo do Representante": "0001",
        "Nome Fantasia Represent": "BALCAO MATRIZ", "Condicao de Pagamento": "01", "Descricao CondPagto": "A VISTA",
        "Tipo de Pagamento": "V", "Forma de Pagamento": "DN", "Codigo da Destinacao": "006",
        "Descricao da Destinacao": "SIMPLES REMESSA ENTR", "CFO": "5117", "Codigo da Transportadora": "0004",
        "Valor Mercadoria": round(total, 2), "Valor Nota Fiscal": round(total, 2), "Situacao do Pedido": "ABERTO",
        "Codigo da Tabela": "00001", "Sistema Gerador": "QU"})


def build_closing_example(demo, clients):
    """Rows of the closing's examples: client 0002 at a fixed 38 km (the freight table's row of 38 km:
    2,90 %, minimum 30,00); client 0035's titles and cheques of the credit-limit example (dated from
    the day the tree is laid out; the overdue title only 5 days late, within the client's tolerated
    delay, so that the client check at the start of a sale lets it through); and the cheque issuer of the demo band
    <34112341<0180001235>200000567891: (bank 341, agency 1234, account 0000056789)."""
    CR, CH = "N_CTAREC", "N_CHEQREC"
    next(r for r in clients if r["Codigo"] == "0002")["Km Frete"] = 38
    client = {"Codigo": "0035", "Nome Fantasia EmitDest": "CONSTR. HORIZONTE",
              "Razao Social": "CONSTRUTORA HORIZONTE ENGENHARIA LTDA"}
    for number, doc, seq, due, value in [("003501", "003501/A", "01", -5, 1200.0),
                                         ("003502", "003501/B", "02", 20, 800.0),
                                         ("003503", "003501/C", "03", 20, 0.01)]:
        demo.add(CR, "DUPLIC", **{
            "Numero do Lancamento": number, "Codigo da Empresa": "0002", "Nome Fantasia Empresa": "BOA VISTA SUMARE",
            "Codigo do Documento": "DP", "Numero do Documento": doc, "Codigo do Destinatario": "0035",
            "Tipo": "C", "Nome Fantasia EmitDest": client["Nome Fantasia EmitDest"],
            "Data de Emissao": days_from_today(-36), "Razao Social": client["Razao Social"],
            "Data de Vencimento": days_from_today(due), "Data a Receber": days_from_today(due),
            "Tipo do Lancamento": "E", "Descricao do Lancamento": "CARTEIRA", "Tipo do Documento": "DUP",
            "Serie do Documento": "1", "Sistema Gerador": "DU", "Tipo Docto Gerador": "DUP",
            "Numero Docto Gerador": doc[:6], "Sequencia Gerador": seq, "Valor do Documento": value,
            "Saldo do Documento": value, "Tipo do Pagamento": "BO", "Descricao Tipo Pagamento": "BOLETO BANCARIO",
            "Codigo da Conta": "0004", "Descricao da Conta": "BRADESCO C/C 7788-1",
            "Codigo do Representante": "0005", "Nome Fantasia Represent": "PATRICIA",
            "Codigo do Cobrador": "01", "Descricao do Cobrador": "CARTEIRA", "Codigo Plano_Conta": "1.1.03.001",
            "Descricao Plano_Conta": "CLIENTES - DUPLICATAS A RECEBER", "Codigo_Usuario": "0001",
            "Data_Inclusao": days_from_today(-36), "Hora_Inclusao": "10:15", "Numero_Controle_Dia": "000001"})
    demo.add(CH, "CHEQUEC", **{"Numero do Lancamento": 35, "Codigo da Empresa": "0002",
                               "Nome Fantasia Empresa": "BOA VISTA SUMARE", "Codigo": "0035",
                               "Razao Social": client["Razao Social"], "Codigo do Representante": "0005",
                               "Nome Fantasia Represent": "PATRICIA", "Data de Entrada": days_from_today(-36),
                               "Valor Total": 1550.0, "Codigo_Usuario": "0001", "Data_Inclusao": days_from_today(-36),
                               "Hora_Inclusao": "11:20", "Numero_Controle_Dia": "000001"})
    for seq, (situation, due, value, number) in enumerate([("EM ABERTO", 16, 500.0, "350001"),
                                                           ("SEM FUNDO", -26, 300.0, "350002"),
                                                           ("LIQUIDADO", -3, 400.0, "350003"),
                                                           ("LIQUIDADO", -10, 250.0, "350004"),
                                                           ("DEV. TROCADO", -14, 100.0, "350005")], 1):
        demo.add(CH, "CHEQUEI", **{"Numero do Lancamento": 35, "Sequencia do Cheque": seq, "Codigo_Banco": "237",
                                   "Nome_Banco": "BRADESCO", "Agencia": "0450", "Numero_Conta": "0035035",
                                   "Numero_Cheque": number, "CPF": "", "Tipo_Emitente": "JURIDICA",
                                   "Titular_Cheque": client["Razao Social"], "Cidade": "SUMARÉ", "UF": "SP",
                                   "Data Vencimento": days_from_today(due), "Valor": value, "Situacao": situation,
                                   "Codigo_Cliente": "0035", "Data_Entrada": days_from_today(-36),
                                   "Codigo da Empresa": "0002", "Codigo_Usuario": "0001",
                                   "Data_Inclusao": days_from_today(-36), "Hora_Inclusao": "11:20",
                                   "Numero_Controle_Dia": "000001"})
    demo.add(CH, "CDPESSOA", **{"Codigo_Banco": "341", "Agencia": "1234", "Numero_Conta": "0000056789",
                                "CPF": cpf(random.Random(341)), "Titular_Cheque": "JOSE D'AVILA PEREIRA",
                                "Cidade": "CAMPINAS", "UF": "SP", "Numero_Cheque": "000120",
                                "Data Vencimento": "2026-11-20"})


def build_transfer(demo):
    """Transfers of company 0001 to its depot 9003: a company of the firm (EMPRESAS) and a client of
    kind "E". A sale to client 9003 with destination 008 TRANSFERENCIA writes the depot's entry note
    and puts the goods into its stock (its month rows are created on the first transfer). The
    note's issuer columns come from the client row under the issuing company's code (0001)."""
    C = "N_CADASTRO"
    demo.add(C, "EMPRESAS", **{"Codigo da Empresa": "9003", "Nome Fantasia Empresa": "BOA VISTA DEPOSITO",
                               "Razao Social Empresa": "FERRAGENS BOA VISTA DEPOSITO LTDA",
                               "Cidade Empresa": "HORTOLÂNDIA", "UF Empresa": "SP",
                               "Tipo da Empresa": "SIMPLES NACIONAL", "Atividade": "COMERCIO"})
    demo.add_row(C, "DESTINAT", {
        "Codigo": "9003", "Tipo": "E", "Nome Fantasia EmitDest": "BOA VISTA DEPOSITO",
        "Razao Social": "FERRAGENS BOA VISTA DEPOSITO LTDA", "Endereco": "RUA DA ESTACAO, 77",
        "Bairro": "JARDIM AMANDA", "CEP": "13.188-040", "Cidade": "HORTOLÂNDIA", "UF": "SP",
        "CGC": cnpj(random.Random(9003)), "IE": "748.205.117.110", "Telefone": "(19) 3897-9003",
        "Contato": "DEPOSITO", "Conta Contabil": "411010001/4000", "Codigo do Representante": "0001",
        "Nome Fantasia Represent": "BALCAO MATRIZ", "Situacao do Cliente": "BOM", "Tipo Assistencia": "EVENTUAL",
        "Tipo Pessoa": "JURIDICA", "Consumidor Final": "N", "Km Frete": 12, "Data_Cadastro": "2025-02-03",
        "Inativo": "N", "Pais": "BRASIL", "Regime_Tributario": "SIMPLES NACIONAL",
        "Taxa_Desconto Permitido": 0.0, "Data da Manutencao": "2026-11-30", "Hora da Manutencao": "17:45",
        "Chapa": "0001", "Nome": "ANTONIO CARLOS FERREIRA"})


# Items of the note-calculation example (LEIAME.md): code, description, kind, unit, price, ICMS,
# reduced base, ISSQN, PIS, COFINS, CST.
NOTE_ITEMS = [
    ("PORCA SEXTAVADA ZINCADA M10 CX100", "P", "CX", 100.00, 18.0, 0.0, 0.0, 1.65, 7.6, "000"),
    ("TELHA FIBROCIMENTO 2,44X1,10M", "P", "UN", 50.00, 12.0, 20.0, 0.0, 1.65, 7.6, "020"),
    ("LIXA PARA MASSA GRAO 120", "P", "UN", 33.33, 18.0, 0.0, 0.0, 0.0, 0.0, "000"),
    ("INSTALACAO DE FECHADURA", "C", "SV", 40.00, 0.0, 0.0, 5.0, 0.65, 3.0, "041"),
]
# Commission tiers: discount threshold and rate, from a discount of 0.
TIERS = [(0.0, 3.0), (3.0, 3.0), (5.0, 2.0), (10.0, 1.0), (100.0, 0.5)]


def build_note_example(demo, last_item):
    """Rows added for the note calculation: its four items (with an open order of company 0002
    that carries the line's IPI), a company client that is not a final consumer, and commission
    tiers from a discount of 0 for every days composition of the payment conditions."""
    rng = random.Random(20240617)
    V, C, E = "N_VENDAS", "N_CADASTRO", "N_ESTOQUE"
    codes = []
    for k, (desc, kind, unit, price, icms, reduced, iss, pis, cofins, cst) in enumerate(NOTE_ITEMS, 1):
        code = f"{last_item + k:010d}"
        codes.append(code)
        service = kind == "C"
        demo.add(E, "ITENS", **{
            "Codigo do Item": code, "Codigo de Barras": "" if service else ean13(f"789{9000 + k:05d}{k:04d}"[:12]),
            "Referencia": f"BV-{last_item + k:05d}", "Inativo": "N", "Tipo do Item": kind,
            "Descricao do Item": desc, "Descricao Complementar": desc, "Unidade Fiscal": unit,
            "Tributacao de ICMS": "S" if service else "T", "Aliquota Reduzida BCICMS": reduced,
            "Aliquota de ICMS": icms, "Tributacao de ISSQN": "T" if service else "N", "Aliquota de ISSQN": iss,
            "Tipo Tributacao": cst, "Comissao do Item": 0.0 if service else 1.0,
            "Peso Liquido": 0.0 if service else round(rng.uniform(0.2, 8), 3), "Peso Embalagem": 0.0,
            "Volumes": 1.0, "Cofins_Aliquota": cofins, "Cofins_CST": "01", "CSOSN": "" if service else "102",
            "IPI_CST": "50" if k == 1 else "53", "NCM": "" if service else "73181600", "PIS_Aliquota": pis,
            "PIS_CST": "01", "Codigo da Marca": "" if service else "0001", "Fator Conversao Embalagem": 1.0,
            "Codigo da Grade": "", "Codigo Fornecedor": "" if service else "9101", "Localizacao": "",
            "Descricao da Marca": "" if service else "FORTEX", "Observacao": "",
            "Descricao da Familia": "SERVICOS" if service else "FERRAGENS",
            "Descricao do Grupo": "SERVICOS" if service else "FIXADORES", "Unidade Embalagem": unit,
            "Unidade Interna": unit, "Unidade Entrada": unit})
        demo.add(E, "ITEN_COM", **{"Codigo do Item": code, "Edita Descricao do Item": "S" if service else "N",
                                   "Desconto Maximo": 0.0 if service else 10.0})
        demo.add(V, "TBPRITE", **{"Codigo da Tabela": "00001", "Codigo do Item": code, "Preco Unitario": price,
                                  "Em Promocao": "N"})
        demo.add(V, "TBPRITE", **{"Codigo da Tabela": "00002", "Codigo do Item": code,
                                  "Preco Unitario": round(price * 0.9, 2), "Em Promocao": "N"})
        if not service:
            cost = round(price * 0.62, 4)
            for company in ("0001", "0002"):
                demo.add(E, "SDESTQ", **{
                    "Codigo da Empresa": company, "Codigo do Item": code,
                    "Ano Referencia": month_expr("Y"), "Mes Referencia": month_expr("M"),
                    "Saldo Inicial": 50.0, "Custo Total Inicial": round(50 * cost, 2), "Ultimo Custo Inicial": cost,
                    "Saldo Atual": 50.0, "Custo Total Atual": round(50 * cost, 2), "Ultimo Custo Atual": cost,
                    "Preco de Custo": cost, "Data do Preco de Custo": "2026-10-05", "Situacao": ""})
                demo.add(E, "ESTQPRM", **{"Codigo da Empresa": company, "Codigo do Item": code,
                                          "Estoque Minimo": 5.0, "Estoque Maximo": 200.0, "Ponto de Reposicao": 10.0,
                                          "Quantidade Comprada": 0.0, "Quantidade Empenhada": 0.0})

    # A company client that is not a final consumer.
    doc = cnpj(rng)
    demo.add_row(C, "DESTINAT", {
        "Codigo": "0035", "Tipo": "C", "Nome Fantasia EmitDest": "CONSTR. HORIZONTE",
        "Razao Social": "CONSTRUTORA HORIZONTE ENGENHARIA LTDA", "Endereco": "AV. JOAO JORGE, 880",
        "Bairro": "VILA INDUSTRIAL", "CEP": "13.178-020", "Cidade": "SUMARÉ", "UF": "SP", "CGC": doc,
        "IE": "671.204.335.118", "Telefone": "(19) 3873-4410", "Contato": "ENG. CARLOS",
        "Conta Contabil": "411010001/4000", "Codigo do Representante": "0005",
        "Nome Fantasia Represent": "PATRICIA", "Situacao do Cliente": "BOM", "Tipo Assistencia": "EVENTUAL",
        "Tipo Pessoa": "JURIDICA", "Consumidor Final": "N", "Km Frete": 8, "Data_Cadastro": "2025-06-02",
        "Inativo": "N", "Pais": "BRASIL", "Regime_Tributario": "OUTROS", "Taxa_Desconto Permitido": 5.0,
        "Data da Manutencao": "2026-11-30", "Hora da Manutencao": "17:45", "Chapa": "0001",
        "Nome": "ANTONIO CARLOS FERREIRA"})
    demo.add(C, "FICHACLI", **{"Codigo": "0035", "Limite de Credito": 5000.0, "Maximo Dias Atraso": 10,
                               "Data_Cadastro": "2025-06-02", "Maior Atraso": 0, "Numero de Atrasos": 0})

    # The example as an open order of company 0002: billed at the counter, its lines bring the IPI
    # rate that the item register does not keep.
    total = 0.0
    for i, (code, (desc, kind, unit, price, icms, reduced, iss, pis, cofins, cst)) in enumerate(
            zip(codes, NOTE_ITEMS), 1):
        total += price
        demo.add(V, "PEDIDOI", **{"Numero do Pedido": "000102", "Item do Pedido": i, "Codigo do Item": code,
                                  "Descricao do Item": desc, "Quantidade": 1.0, "Quantidade Faturada": 0.0,
                                  "Preco Unitario": price, "Tipo do Item": kind, "Unidade Fiscal": unit,
                                  "Preco Unitario Tabela": price, "Preco Total": price,
                                  "Tributacao de IPI": "T" if i == 1 else "O", "Aliquota de IPI": 5.0 if i == 1 else 0.0,
                                  "Tributacao de ICMS": "S" if kind == "C" else "T", "Aliquota de ICMS": icms,
                                  "Aliquota Reduzida BCICMS": reduced, "Tributacao de ISSQN": "T" if kind == "C" else "N",
                                  "Aliquota de ISSQN": iss, "Codigo da Tabela": "00001",
                                  "Taxa Desconto Unitario": 0.0, "Valor Desconto Unitario": 0.0,
                                  "CFO": "5933" if kind == "C" else "5102", "Tipo Tributacao": cst, "CSOSN": "102"})
    demo.add(V, "PEDIDOC", **{
        "Numero do Pedido": "000102", "Codigo da Empresa": "0002", "Nome Fantasia Empresa": "BOA VISTA SUMARE",
        "Data de Emissao": "2026-12-01", "Data de Entrega": "2026-12-20", "Tipo": "C", "Codigo": "0035",
        "Nome Fantasia EmitDest": "CONSTR. HORIZONTE", "Razao Social": "CONSTRUTORA HORIZONTE ENGENHARIA LTDA",
        "Cidade": "SUMARÉ", "UF": "SP", "CGC": doc, "Codigo do Representante": "0005",
        "Nome Fantasia Represent": "PATRICIA", "Comissao do Representante": 1.5, "Condicao de Pagamento": "01",
        "Descricao CondPagto": "A VISTA", "Tipo de Pagamento": "V", "Forma de Pagamento": "DN",
        "Codigo da Destinacao": "001", "Descricao da Destinacao": "VENDA", "CFO": "5102",
        "Codigo da Transportadora": "0004", "Valor Mercadoria": round(total, 2),
        "Valor Nota Fiscal": round(total, 2), "Situacao do Pedido": "ABERTO", "Codigo da Tabela": "00001",
        "Sistema Gerador": "QU"})

    # Commission tiers from a discount of 0, for every days composition of the conditions, on the
    # wildcard table and seller; and a set of seller 0005 on table 00001 (looked up first).
    compositions = []
    for _code, _desc, _n, _kind, days, _rate in CONDPGTO:
        if days not in compositions:
            compositions.append(days)
    for company in ("0001", "0002"):
        for days in compositions:
            for limit, commission in TIERS:
                if days == "0" and limit > 0.0:
                    continue   # written with the first tiers
                demo.add(V, "TRDESCTO", **{"Codigo da Empresa": company, "Codigo da Tabela": "00000",
                                           "Codigo do Representante": "0000", "Composicao de Dias": days,
                                           "Taxa de Desconto": limit, "Taxa de Comissao Normal": commission})
    for days in compositions:
        for limit, commission in [(0.0, 4.0), (5.0, 3.0), (10.0, 1.5)]:
            demo.add(V, "TRDESCTO", **{"Codigo da Empresa": "0002", "Codigo da Tabela": "00001",
                                       "Codigo do Representante": "0005", "Composicao de Dias": days,
                                       "Taxa de Desconto": limit, "Taxa de Comissao Normal": commission})


def build_print_example(demo, clients, items):
    """Invoiced sales of company 0001 for the document printing: 000501 paid by promissory note
    in three instalments (client 0003, who has a DESTMAIL address), 000502 paid in cash ("DN",
    client 0014, no e-mail address), each registered as a romaneio (NOTAC/NOTAI/NOTAV, document
    ROM, series RO); and the mail settings MAILSWIN.ini of the mail sender."""
    V = "N_VENDAS"
    by_code = {r["Codigo"]: r for r in clients}
    notac_cols = {c[0].lower() for c in demo.tables[(V, "NOTAC")].columns}
    notai_cols = {c[0].lower() for c in demo.tables[(V, "NOTAI")].columns}
    notav_cols = {c[0].lower() for c in demo.tables[(V, "NOTAV")].columns}

    def keep(values, cols):
        return {k: v for k, v in values.items() if k.lower() in cols}

    def sale(number, client_code, form, cond_code, cond_desc, days, lines, discount):
        cl = by_code[client_code]
        goods = round(sum(round(q * p, 2) for _it, q, p in lines), 2)
        total = round(goods - discount, 2)
        issued = days_from_today(-3)
        header = {
            "Numero da OF": number, "Codigo da Empresa": "0001", "Nome Fantasia Empresa": "FERRAGENS BOA VISTA",
            "Data de Emissao": issued, "Data de Saida": issued, "Hora de Saida": "10:42",
            "Codigo": cl["Codigo"], "Tipo": "C", "Nome Fantasia EmitDest": cl["Nome Fantasia EmitDest"],
            "Razao Social": cl["Razao Social"], "Endereco": cl["Endereco"], "Bairro": cl["Bairro"],
            "CEP": cl["CEP"], "Cidade": cl["Cidade"], "UF": cl["UF"], "Tipo Pessoa": cl["Tipo Pessoa"],
            "CGC": cl["CGC"], "IE": cl["IE"], "Telefone": cl["Telefone"],
            "Consumidor Final": cl["Consumidor Final"], "Codigo do Representante": "0001",
            "Nome Fantasia Represent": "BALCAO MATRIZ", "Comissao do Representante": 1.0,
            "Condicao de Pagamento": cond_code, "Descricao CondPagto": cond_desc,
            "Numero de Parcelas": len(days) if form == "NP" else 0,
            "Tipo de Pagamento": "P" if form == "NP" else "V",
            "Composicao de Dias": "/".join(str(d) for d in days) if form == "NP" else "0",
            "Forma de Pagamento": form, "Codigo da Tabela": "00001", "Codigo da Destinacao": "001",
            "Descricao da Destinacao": "VENDA", "CFO": "5102", "Tipo Movimento Estoque": "S",
            "Atualiza Estoque": "S", "Frete por Conta": "1",
            "Valor Mercadoria": goods, "Taxa de Desconto": round(discount * 100 / goods, 2),
            "Valor do Desconto": discount, "Valor Mercadoria Liquido": total, "Valor Desconto": discount,
            "Valor Nota Fiscal": total, "Valor Mercadoria_Servico": goods,
            "Frete Incluso na Nota": ":", "Codigo_Usuario": "0002", "Data_Inclusao": issued,
            "Hora_Inclusao": "10:42", "Numero_Controle_Dia": "000001", "Docto Nota Gerada": "ROM",
            "Serie Nota Gerada": "RO", "Numero Nota Gerada": number, "Sistema Gerador": "BA"}
        demo.add_row(V, "FATURAC", header)
        note_keys = {"Codigo da Empresa": "0001", "Numero do Documento": number, "Serie do Documento": "RO"}
        demo.add_row(V, "NOTAC", {**note_keys, "Codigo do Documento": "ROM", "Tipo do Documento": "ROM",
                                  **keep({k: v for k, v in header.items() if k not in note_keys}, notac_cols)})
        for i, ((code, desc, _f, _g, unit, ncm, _price, kind), qty, price) in enumerate(lines, 1):
            line = {"Numero da OF": number, "Item da OF": i, "Tipo do Item": kind, "Codigo do Item": code,
                    "Descricao do Item": desc, "Quantidade": qty, "Unidade Fiscal": unit, "Preco Unitario": price,
                    "Preco Unitario Tabela": price, "Preco Total": round(qty * price, 2), "CFO": "5102",
                    "NCM": ncm, "Tributacao de ICMS": "T", "Aliquota de ICMS": 18.0, "Codigo da Tabela": "00001",
                    "Comissao do Item": 1.0, "Taxa Desconto Unitario": 0.0, "Valor Desconto Unitario": 0.0}
            demo.add_row(V, "FATURAI", line)
            demo.add_row(V, "NOTAI", {**note_keys, "Item do Documento": i,
                                      **keep({k: v for k, v in line.items() if k not in ("Numero da OF", "Item da OF")},
                                             notai_cols)})
        if form == "NP":
            share = round(total / len(days), 2)
            values = [share] * (len(days) - 1) + [round(total - share * (len(days) - 1), 2)]
            plan = [(f"{k:02d}", d, days_from_today(d - 3), v) for k, (d, v) in enumerate(zip(days, values), 1)]
        else:
            plan = [("01", 0, issued, total)]
        for seq, d, due, value in plan:
            inst = {"Numero de Dias": d, "Data": due, "Valor": value, "Forma de Pagamento": form}
            demo.add_row(V, "FATURAV", {"Numero da OF": number, "Sequencia": seq, **inst})
            demo.add_row(V, "NOTAV", {**note_keys, "Sequencia": seq, **keep(inst, notav_cols)})

    products = [it for it in items if it[7] == "P"]
    sale("000501", "0003", "NP", "04", "30/60/90 DIAS", [30, 60, 90],
         [(products[2], 12.0, products[2][6]), (products[8], 3.0, products[8][6]), (products[15], 1.0, products[15][6])],
         10.0)
    sale("000502", "0014", "DN", "01", "A VISTA", [0],
         [(products[4], 2.0, products[4][6]), (products[20], 5.0, products[20][6])], 0.0)

    # The mail sender's settings (Windows-1252, no password: it lives in each station's secret store).
    path = os.path.join(ROOT, "demo", "vendas", "arquivos", "Sistemas", "VENDAS", "MAILSWIN.ini")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = ("; Envio de documentos por e-mail (TolmMail). A senha fica no cofre de senhas da esta\u00e7\u00e3o:\r\n"
            "; o TolmMail pede uma vez e guarda.\r\n"
            "[EMAIL]\r\nHost=smtp.exemplo.com.br\r\nPort=587\r\nUser=vendas@ferragensboavista.com.br\r\n"
            "From=vendas@ferragensboavista.com.br\r\nFromName=Ferragens Boa Vista\r\nTLS=True\r\nSSL=False\r\n"
            "Subject=Romaneio de venda - Ferragens Boa Vista\r\nBodyFile=\r\n")
    with open(path, "wb") as f:
        f.write(text.encode("cp1252"))


def cnpj_branch_digits(root, branch):
    """The last 7 characters of a CNPJ formatted like root, for another branch number."""
    digits = re.sub(r"\D", "", root)[:8] + f"{branch:04d}"
    d = [int(c) for c in digits]
    for weights in ([5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2], [6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]):
        s = sum(v * w for v, w in zip(d, weights))
        r = s % 11
        d.append(0 if r < 2 else 11 - r)
    t = "".join(map(str, d))
    return f"{t[8:12]}-{t[12:14]}"


def write_readme_tables(tables):
    """Rewrites the table list of LEIAME.md, between its two markers."""
    path = os.path.join(ROOT, "LEIAME.md")
    begin, end = "<!-- tabelas: gerado por tools/gerar_datatree.py -->", "<!-- fim das tabelas -->"
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lines = []
    for alias in ALIASES:
        own = [t for t in tables if t.alias == alias]
        lines.append(f"### {alias} (Sistemas/{FOLDERS[alias]}/dados.db, {len(own)} tables)")
        lines.append("")
        if not own:
            lines.append("No table; the file exists so that the alias attaches like the others.")
            lines.append("")
            continue
        for t in own:
            key = ", ".join(f'"{k}"' for k in t.key) if t.key else "no key"
            n = len(t.columns)
            item = f"- **{t.name}** ({n} column{'s' if n != 1 else ''}): key {key}"
            if t.indexes:
                item += "; indexes " + "; ".join(
                    f'(upper("{ix[1]}"))' if isinstance(ix, tuple) else "(" + ", ".join(f'"{c}"' for c in ix) + ")"
                    for ix in t.indexes)
            added = [c[0] for c in t.columns if c[2]]
            if added:
                item += "; added columns " + ", ".join(f'"{c}"' for c in added)
            for other, col in t.spellings:
                item += f'; "{other}" is "{col}"'
            lines.append(item)
        lines.append("")
        if alias == "N_VENDAS":
            lines.append("NF-e templates (Paradox .DB files of Sistemas/VENDAS, .MB beside those with a memo; layout of the source): " +
                         ", ".join(f"**{tmpl}** ({src})" for tmpl, src in TEMPLATES) + ".")
            lines.append("")
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + begin + "\n\n" + "\n".join(lines) + end + tail)


def main():
    tables = read_tables(os.path.join(HERE, "tabelas.txt"))
    write_schema(tables)
    write_readme_tables(tables)
    demo = Demo(tables)
    clients, items = build_demo(demo)
    demo.write()
    # The example sales are a layer of their own, laid out only with the demo program's tree.
    sales = Demo(tables, os.path.join("demo", "vendas"))
    build_print_example(sales, clients, items)
    sales.write()
    print(f"{len(tables)} tables, {sum(len(v) for v in demo.rows.values())} demo rows, "
          f"{sum(len(v) for v in sales.rows.values())} example-sale rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
