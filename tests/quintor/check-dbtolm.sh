#!/usr/bin/env bash
# Checks Quintor's database scripts on the embedded Firebird engine, in a temporary folder:
#   - DBTOLM.sql applies without a single failing statement, every table has ID first with a
#     primary key, a generator and a BEFORE INSERT trigger that fills a null ID;
#   - on a new database the start-up upgrade finds every column and generator and sends nothing;
#   - an older database (DBTOLM-antigo.sql) taken through the upgrade, with VEN_PEDLOTE.sql and
#     VEN_REG.sql, ends with the same columns, indexes, generators and triggers as a new one,
#     columns in the same order, apart from the blob sub-type of step 14 (see DBTOLM-colunas.md);
#   - VEN_PEDLOTE.sql and VEN_REG.sql run on a database without their tables and run twice.
# Usage: tests/quintor/check-dbtolm.sh [folder with the scripts]   (needs isql-fb)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
dados=$(cd "${1:-$here/../../resources/quintor/Dados}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

ok() {
    echo "ok   $*"
}

isql() {
    isql-fb -q -user SYSDBA "$@"
}

createdb() {
    printf "create database '%s' user 'SYSDBA' password 'masterkey' page_size 8192 default character set WIN1252;\n" "$1" \
        | isql-fb -q
}

# Runs a script file; any failing statement is a failure of the check.
runscript() {
    local db=$1 file=$2
    if ! isql -bail -i "$file" "$db" >"$work/out.txt" 2>&1; then
        fail "$(basename "$file") on $(basename "$db"):"
        cat "$work/out.txt" >&2
        return 1
    fi
}

# Prints the rows of a one-column query, trimmed, without headings.
rows() {
    printf 'set heading off;\n%s;\n' "$2" | isql "$1" | sed -e 's/[[:space:]]*$//' -e 's/^[[:space:]]*//' | sed '/^$/d'
}

# --- the upgrade list of the start-up, statement for statement, with its column probes ---

sent=()

send() {
    local db=$1 statement=$2
    sent+=("$statement")
    if ! printf '%s;\n' "${statement%;}" | isql -bail "$db" >"$work/out.txt" 2>&1; then
        fail "upgrade statement failed on $(basename "$db"): $statement"
        cat "$work/out.txt" >&2
    fi
}

# The same for a statement with semicolons of its own (a trigger's body).
send_term() {
    local db=$1 statement=$2
    sent+=("$statement")
    if ! printf 'SET TERM ^ ;\n%s^\nSET TERM ; ^\n' "$statement" | isql -bail "$db" >"$work/out.txt" 2>&1; then
        fail "upgrade statement failed on $(basename "$db"): $statement"
        cat "$work/out.txt" >&2
    fi
}

has() {
    [ "$(rows "$1" "SELECT COUNT(*) FROM RDB\$RELATION_FIELDS WHERE (RDB\$RELATION_FIELDS.RDB\$RELATION_NAME = '$2') AND (RDB\$RELATION_FIELDS.RDB\$FIELD_NAME = '$3')")" -gt 0 ]
}

upgrade() {
    local db=$1 i
    sent=()
    has "$db" CAD_DESTINFO CGC_CPF_PAI_SOCIO || send "$db" "ALTER TABLE CAD_DESTINFO ADD CGC_CPF_PAI_SOCIO VARCHAR(18)"
    has "$db" CAD_DESTINFO CGC_CPF_MAE_SOCIO || send "$db" "ALTER TABLE CAD_DESTINFO ADD CGC_CPF_MAE_SOCIO VARCHAR(18)"
    if ! has "$db" REC_DUPLIC SEQ_NOSSO_NUMERO; then
        send "$db" "ALTER TABLE REC_DUPLIC ADD PAG_3 VARCHAR(1)"
        send "$db" "ALTER TABLE REC_DUPLIC ADD SEQ_NOSSO_NUMERO NUMERIC(12, 2)"
        send "$db" "ALTER TABLE REC_DUPLIC ADD NUMERO_DO_LOTE NUMERIC(12, 2)"
        send "$db" "ALTER TABLE REC_DUPLIC ADD DT_ULTIMA_ANOTACAO DATE"
        send "$db" "ALTER TABLE REC_DUPLIC ALTER COLUMN PAG_3 POSITION 46"
    fi
    if ! has "$db" EST_ITEN_COR STATUS_GRADE1; then
        for i in $(seq 1 12); do
            send "$db" "ALTER TABLE EST_ITEN_COR ADD STATUS_GRADE$i VARCHAR(1)"
        done
    fi
    has "$db" CAD_DESTINAT NIRE || send "$db" "ALTER TABLE CAD_DESTINAT ADD NIRE VARCHAR(15)"
    local length
    length=$(rows "$db" "SELECT F.RDB\$CHARACTER_LENGTH FROM RDB\$RELATION_FIELDS RF JOIN RDB\$FIELDS F ON F.RDB\$FIELD_NAME = RF.RDB\$FIELD_SOURCE WHERE RF.RDB\$RELATION_NAME = 'VEN_PEDIDOC' AND RF.RDB\$FIELD_NAME = 'OBSERVACAO_DO_PEDIDO'")
    if [ "${length:-0}" -lt 300 ]; then
        send "$db" "ALTER TABLE VEN_PEDIDOC ALTER COLUMN OBSERVACAO_DO_PEDIDO TYPE VARCHAR(300) CHARACTER SET WIN1252;"
    fi
    has "$db" VEN_P_QUIWIN INFORMA_DADOS_SOCIO || send "$db" "ALTER TABLE VEN_P_QUIWIN ADD INFORMA_DADOS_SOCIO VARCHAR(1)"
    has "$db" VEN_P_QUIWIN FORMA_DE_SINCRONIA || send "$db" "ALTER TABLE VEN_P_QUIWIN ADD FORMA_DE_SINCRONIA VARCHAR(1)"
    has "$db" VEN_P_QUIWIN MANTEM_ULTIMA_CONSULTA || send "$db" "ALTER TABLE VEN_P_QUIWIN ADD MANTEM_ULTIMA_CONSULTA VARCHAR(1)"
    has "$db" VEN_P_QUIWIN UTILIZA_OBS_LOTE || send "$db" "ALTER TABLE VEN_P_QUIWIN ADD UTILIZA_OBS_LOTE VARCHAR(1)"
    length=$(rows "$db" "SELECT F.RDB\$CHARACTER_LENGTH FROM RDB\$RELATION_FIELDS RF JOIN RDB\$FIELDS F ON F.RDB\$FIELD_NAME = RF.RDB\$FIELD_SOURCE WHERE RF.RDB\$RELATION_NAME = 'VEN_PEDIDOD' AND RF.RDB\$FIELD_NAME = 'OBSERVACAO'")
    if has "$db" VEN_PEDIDOD OBSERVACAO && [ "${length:-0}" -lt 100 ]; then
        send "$db" "ALTER TABLE VEN_PEDIDOD ALTER COLUMN OBSERVACAO TYPE VARCHAR(100)"
    fi
    has "$db" VEN_PEDIDOC SELECAO || send "$db" "ALTER TABLE VEN_PEDIDOC ADD SELECAO VARCHAR(1)"
    has "$db" VEN_PEDIDOG OBSERVACAO_ITEM || send "$db" "ALTER TABLE VEN_PEDIDOG ADD OBSERVACAO_ITEM VARCHAR(100)"
    local obs nbm
    obs=$(rows "$db" "SELECT RDB\$FIELD_POSITION FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME = 'VEN_PEDIDOG' AND RDB\$FIELD_NAME = 'OBSERVACAO_ITEM'")
    nbm=$(rows "$db" "SELECT RDB\$FIELD_POSITION FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME = 'VEN_PEDIDOG' AND RDB\$FIELD_NAME = 'NBM'")
    if [ -n "$obs" ] && [ -n "$nbm" ] && [ "$obs" -gt "$nbm" ]; then
        pos=$(rows "$db" "SELECT COUNT(*) FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME = 'VEN_PEDIDOG' AND RDB\$FIELD_POSITION < $nbm")
        send "$db" "ALTER TABLE VEN_PEDIDOG ALTER COLUMN OBSERVACAO_ITEM POSITION $((pos + 1))"
    fi
    has "$db" VEN_PEDIDOC OBSERVACAO_COMERCIAL || send "$db" "ALTER TABLE VEN_PEDIDOC ADD OBSERVACAO_COMERCIAL BLOB(300)"
    if ! has "$db" VEN_PEDLOTE NUMERO_DO_PEDIDO; then
        sent+=("VEN_PEDLOTE.sql")
        runscript "$db" "$dados/VEN_PEDLOTE.sql" || true
    fi
    has "$db" VEN_PEDLOTE COMPOSICAO_DE_DIAS || send "$db" "ALTER TABLE VEN_PEDLOTE ADD COMPOSICAO_DE_DIAS VARCHAR(50)"
    has "$db" VEN_PEDIDOC CODIGO_DA_REGRA || send "$db" "ALTER TABLE VEN_PEDIDOC ADD CODIGO_DA_REGRA VARCHAR(6)"
    if ! has "$db" VEN_VEN_REGC CODIGO_DA_REGRA; then
        sent+=("VEN_REG.sql")
        runscript "$db" "$dados/VEN_REG.sql" || true
    fi
    length=$(rows "$db" "SELECT F.RDB\$CHARACTER_LENGTH FROM RDB\$RELATION_FIELDS RF JOIN RDB\$FIELDS F ON F.RDB\$FIELD_NAME = RF.RDB\$FIELD_SOURCE WHERE RF.RDB\$RELATION_NAME = 'VEN_PEDIDOV' AND RF.RDB\$FIELD_NAME = 'CPF'")
    if [ "${length:-0}" -lt 18 ]; then
        send "$db" "ALTER TABLE VEN_PEDIDOV ALTER COLUMN CPF TYPE VARCHAR(18)"
    fi
    [ "$(rows "$db" "SELECT COUNT(*) FROM RDB\$GENERATORS WHERE RDB\$GENERATOR_NAME = 'GEN_VEN_PEDIDOC_NUMERO'")" -gt 0 ] \
        || send "$db" "CREATE SEQUENCE GEN_VEN_PEDIDOC_NUMERO"
    if ! has "$db" VEN_PEDIDO_EDICAO ID; then
        send "$db" "CREATE TABLE VEN_PEDIDO_EDICAO (ID INTEGER NOT NULL, NUMERO_DO_PEDIDO VARCHAR(6), TIPO VARCHAR(1), GRAVADO VARCHAR(1), COPIA BLOB SUB_TYPE 0 SEGMENT SIZE 80, CONSTRAINT PK_VEN_PEDIDO_EDICAO PRIMARY KEY (ID))"
        send "$db" "CREATE SEQUENCE GEN_VEN_PEDIDO_EDICAO_ID"
        send "$db" "CREATE INDEX IDX_VEN_PEDIDO_EDICAO_PEDIDO ON VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO)"
        send_term "$db" "CREATE TRIGGER VEN_PEDIDO_EDICAO_BI FOR VEN_PEDIDO_EDICAO ACTIVE BEFORE INSERT POSITION 0 AS BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_VEN_PEDIDO_EDICAO_ID; END"
    fi
    if ! has "$db" CAD_DEST_ADOTADO ID; then
        send "$db" "CREATE TABLE CAD_DEST_ADOTADO (ID INTEGER NOT NULL, TABELA VARCHAR(12), CODIGO VARCHAR(4), CODIGO_LOCAL VARCHAR(4), CONSTRAINT PK_CAD_DEST_ADOTADO PRIMARY KEY (ID))"
        send "$db" "CREATE SEQUENCE GEN_CAD_DEST_ADOTADO_ID"
        send "$db" "CREATE INDEX IDX_CAD_DEST_ADOTADO_CODIGO ON CAD_DEST_ADOTADO (TABELA, CODIGO)"
        send_term "$db" "CREATE TRIGGER CAD_DEST_ADOTADO_BI FOR CAD_DEST_ADOTADO ACTIVE BEFORE INSERT POSITION 0 AS BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_CAD_DEST_ADOTADO_ID; END"
    fi
    # Money columns still DOUBLE PRECISION (type 27) become NUMERIC(15,4) in their place: the
    # list and the steps of ConverteColunasMonetarias (src/quintor/core/ValoresExatos.cpp).
    local pair table column type pos
    for pair in $(grep -o '{"[A-Z_]*", "[A-Z_]*"}' "$here/../../src/quintor/core/ValoresExatos.cpp" | tr -d '{}" ' | tr ',' '.'); do
        table=${pair%.*}
        column=${pair#*.}
        type=$(rows "$db" "SELECT F.RDB\$FIELD_TYPE FROM RDB\$RELATION_FIELDS RF JOIN RDB\$FIELDS F ON F.RDB\$FIELD_NAME = RF.RDB\$FIELD_SOURCE WHERE RF.RDB\$RELATION_NAME = '$table' AND RF.RDB\$FIELD_NAME = '$column'")
        [ "${type:-0}" -eq 27 ] || continue
        send "$db" "ALTER TABLE $table ADD ${column}_NUM NUMERIC(15,4)"
        send "$db" "UPDATE $table SET ${column}_NUM = $column"
        send "$db" "ALTER TABLE $table ALTER COLUMN $column TO ${column}_DBL"
        send "$db" "ALTER TABLE $table ALTER COLUMN ${column}_NUM TO $column"
        pos=$(rows "$db" "SELECT COUNT(*) FROM RDB\$RELATION_FIELDS A JOIN RDB\$RELATION_FIELDS B ON B.RDB\$RELATION_NAME = A.RDB\$RELATION_NAME WHERE A.RDB\$RELATION_NAME = '$table' AND B.RDB\$FIELD_NAME = '${column}_DBL' AND A.RDB\$FIELD_POSITION < B.RDB\$FIELD_POSITION")
        send "$db" "ALTER TABLE $table ALTER COLUMN $column POSITION $((pos + 1))"
        send "$db" "ALTER TABLE $table DROP ${column}_DBL"
        send "$db" "ALTER TABLE $table ALTER COLUMN $column POSITION $((pos + 1))"
    done
    # Invoiced-sale tables: the columns of CompletaColunasFaturamento, read from its list
    # (src/quintor/core/ColunasFaturamento.cpp): each missing column added, then every column
    # placed at its place in the list after ID, the positions read again after each move.
    local name current wanted idx j
    for table in VEN_FATURAC VEN_FATURAI VEN_FATURAV; do
        [ "$(rows "$db" "SELECT COUNT(*) FROM RDB\$RELATIONS WHERE RDB\$RELATION_NAME = '$table'")" -gt 0 ] || continue
        wanted=(ID)
        mapfile -t current < <(rows "$db" "SELECT TRIM(RDB\$FIELD_NAME) FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME = '$table'")
        while IFS='|' read -r name column type; do
            [ "$name" = "$table" ] || continue
            wanted+=("$column")
            [[ " ${current[*]} " == *" $column "* ]] || send "$db" "ALTER TABLE $table ADD $column $type"
        done < <(grep -E '^[[:space:]]*\{"VEN_FATURA[CIV]", "' "$here/../../src/quintor/core/ColunasFaturamento.cpp" \
                     | sed -E 's/.*\{"([A-Z_]+)", "([A-Z_0-9]+)", "([^"]+)"\}.*/\1|\2|\3/')
        mapfile -t current < <(rows "$db" "SELECT TRIM(RDB\$FIELD_NAME) FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME = '$table' ORDER BY RDB\$FIELD_POSITION")
        for idx in "${!wanted[@]}"; do
            pos=-1
            for j in "${!current[@]}"; do
                [ "${current[$j]}" = "${wanted[$idx]}" ] && pos=$j && break
            done
            [ "$pos" -ge 0 ] && [ "$pos" -ne "$idx" ] || continue
            send "$db" "ALTER TABLE $table ALTER COLUMN ${wanted[$idx]} POSITION $((idx + 1))"
            mapfile -t current < <(rows "$db" "SELECT TRIM(RDB\$FIELD_NAME) FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME = '$table' ORDER BY RDB\$FIELD_POSITION")
        done
    done
}

# --- dumps of the schema, one line per object ---

columns() {
    rows "$1" "SELECT TRIM(RF.RDB\$RELATION_NAME) || '.' || TRIM(RF.RDB\$FIELD_NAME)
        || ' pos=' || RF.RDB\$FIELD_POSITION || ' type=' || F.RDB\$FIELD_TYPE
        || ' sub=' || COALESCE(F.RDB\$FIELD_SUB_TYPE, 0)
        || ' len=' || COALESCE(F.RDB\$CHARACTER_LENGTH, F.RDB\$FIELD_LENGTH)
        || ' prec=' || COALESCE(F.RDB\$FIELD_PRECISION, 0) || ' scale=' || COALESCE(F.RDB\$FIELD_SCALE, 0)
        || ' seg=' || COALESCE(F.RDB\$SEGMENT_LENGTH, 0) || ' cs=' || COALESCE(F.RDB\$CHARACTER_SET_ID, -1)
        || ' notnull=' || COALESCE(RF.RDB\$NULL_FLAG, 0)
        FROM RDB\$RELATION_FIELDS RF
        JOIN RDB\$FIELDS F ON F.RDB\$FIELD_NAME = RF.RDB\$FIELD_SOURCE
        JOIN RDB\$RELATIONS R ON R.RDB\$RELATION_NAME = RF.RDB\$RELATION_NAME
        WHERE COALESCE(R.RDB\$SYSTEM_FLAG, 0) = 0
        ORDER BY RF.RDB\$RELATION_NAME, RF.RDB\$FIELD_POSITION"
}

others() {
    rows "$1" "SELECT 'index ' || TRIM(I.RDB\$INDEX_NAME) || ' on ' || TRIM(I.RDB\$RELATION_NAME) || ' (' || TRIM(S.RDB\$FIELD_NAME) || ' #' || S.RDB\$FIELD_POSITION || ')'
        FROM RDB\$INDICES I JOIN RDB\$INDEX_SEGMENTS S ON S.RDB\$INDEX_NAME = I.RDB\$INDEX_NAME
        WHERE COALESCE(I.RDB\$SYSTEM_FLAG, 0) = 0 AND I.RDB\$INDEX_NAME NOT STARTING WITH 'RDB\$'
        UNION ALL
        SELECT 'constraint ' || TRIM(C.RDB\$CONSTRAINT_NAME) || ' ' || TRIM(C.RDB\$CONSTRAINT_TYPE) || ' on ' || TRIM(C.RDB\$RELATION_NAME)
        FROM RDB\$RELATION_CONSTRAINTS C WHERE C.RDB\$CONSTRAINT_TYPE = 'PRIMARY KEY'
        UNION ALL
        SELECT 'generator ' || TRIM(G.RDB\$GENERATOR_NAME) FROM RDB\$GENERATORS G WHERE COALESCE(G.RDB\$SYSTEM_FLAG, 0) = 0
        UNION ALL
        SELECT 'trigger ' || TRIM(T.RDB\$TRIGGER_NAME) || ' on ' || TRIM(T.RDB\$RELATION_NAME) || ' type=' || T.RDB\$TRIGGER_TYPE
            || ' inactive=' || COALESCE(T.RDB\$TRIGGER_INACTIVE, 0)
        FROM RDB\$TRIGGERS T WHERE COALESCE(T.RDB\$SYSTEM_FLAG, 0) = 0" | sort
}

# --- 1. the scripts as text: a simple splitter must be able to cut them ---

for f in DBTOLM.sql DBTOLM-antigo.sql VEN_PEDLOTE.sql VEN_REG.sql; do
    if grep -n -E "^[[:space:]]*--.*[;']" "$dados/$f" >&2; then
        fail "$f has a comment with a semicolon or a quote"
    fi
    if grep -n -i -E '^[[:space:]]*(CREATE DATABASE|CONNECT)' "$dados/$f" >&2; then
        fail "$f creates or connects a database"
    fi
done
ok "script text"

# --- 2. a new database ---

new=$work/new.fdb
createdb "$new"
runscript "$new" "$dados/DBTOLM.sql" && ok "DBTOLM.sql applies without errors"

tables=$(rows "$new" "SELECT COUNT(*) FROM RDB\$RELATIONS WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0")
[ "$tables" -eq 57 ] && ok "57 tables" || fail "expected 57 tables, found $tables"

bad=$(rows "$new" "SELECT TRIM(R.RDB\$RELATION_NAME) FROM RDB\$RELATIONS R WHERE COALESCE(R.RDB\$SYSTEM_FLAG, 0) = 0 AND (NOT EXISTS (
        SELECT 1 FROM RDB\$RELATION_FIELDS RF JOIN RDB\$FIELDS F ON F.RDB\$FIELD_NAME = RF.RDB\$FIELD_SOURCE
        WHERE RF.RDB\$RELATION_NAME = R.RDB\$RELATION_NAME AND RF.RDB\$FIELD_NAME = 'ID' AND RF.RDB\$FIELD_POSITION = 0
          AND F.RDB\$FIELD_TYPE = 8 AND RF.RDB\$NULL_FLAG = 1)
    OR NOT EXISTS (SELECT 1 FROM RDB\$RELATION_CONSTRAINTS C JOIN RDB\$INDEX_SEGMENTS S ON S.RDB\$INDEX_NAME = C.RDB\$INDEX_NAME
        WHERE C.RDB\$RELATION_NAME = R.RDB\$RELATION_NAME AND C.RDB\$CONSTRAINT_TYPE = 'PRIMARY KEY' AND S.RDB\$FIELD_NAME = 'ID')
    OR NOT EXISTS (SELECT 1 FROM RDB\$TRIGGERS T WHERE T.RDB\$RELATION_NAME = R.RDB\$RELATION_NAME AND T.RDB\$TRIGGER_TYPE = 1))")
[ -z "$bad" ] && ok "every table: ID INTEGER NOT NULL first, primary key on ID, BEFORE INSERT trigger" \
    || fail "tables without ID first, primary key or key trigger: $bad"

gens=$(rows "$new" "SELECT COUNT(*) FROM RDB\$GENERATORS WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0")
[ "$gens" -eq 58 ] && ok "58 generators" || fail "expected 58 generators, found $gens"
for g in GEN_CAD_DESTINAT_ID GEN_VEN_REGRAC_ID GEN_VEN_VEN_REGD_ID GEN_VEN_PEDIDOC_ID GEN_VEN_PEDIDOG_ID \
         GEN_VEN_PEDIDOV_ID GEN_VEN_PEDIDOD_ID GEN_VEN_PEDLOTE_ID GEN_CAD_CIDADES_ID GEN_EST_TPGRADE_ID; do
    [ "$(rows "$new" "SELECT COUNT(*) FROM RDB\$GENERATORS WHERE RDB\$GENERATOR_NAME = '$g'")" -eq 1 ] || fail "generator $g missing"
done

# Keys from the triggers: an insert without ID, the import's VALUES(Null, ...), an explicit ID.
cat >"$work/inserts.sql" <<'EOF'
INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL) VALUES ('Z999', 'C', 'CLIENTE UM');
INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL) VALUES ('Z998', 'C', 'CLIENTE DOIS');
INSERT INTO CHE_CDPESSOA (CODIGO_BANCO, AGENCIA, NUMERO_CONTA, CPF, TITULAR_CHEQUE, CIDADE, UF, NUMERO_CHEQUE, DATA_VENCIMENTO)
    VALUES ('001', '1234', '99999', '12.345.678/0001-95', 'TITULAR', 'CAMPINAS', 'SP', '000123', '15.03.2024');
INSERT INTO CAD_AREA VALUES (Null, '01', 'CENTRO');
INSERT INTO EST_TPGRADE (ID, CODIGO_DA_GRADE, TITULO_GRADE1) VALUES (Null, 'A', 'PP');
INSERT INTO VEN_VEN_REGC (CODIGO_DA_REGRA, MES1) VALUES ('R1', 'X');
INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, OBSERVACAO_COMERCIAL) VALUES ('000001', 'TEXTO LIVRE');
INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO) VALUES (100, '000002');
INSERT INTO VEN_PEDLOTE (NUMERO_DO_PEDIDO, MES) VALUES ('000001', '03');
EOF
runscript "$new" "$work/inserts.sql" && ok "inserts without ID"
check_ids() {
    local got
    got=$(rows "$new" "$1" | tr '\n' ' ' | sed 's/ *$//')
    [ "$got" = "$2" ] && ok "$3" || fail "$3: expected '$2', got '$got'"
}
check_ids "SELECT ID FROM CAD_DESTINAT ORDER BY CODIGO DESC" "1 2" "CAD_DESTINAT gets 1, 2 from GEN_CAD_DESTINAT_ID"
check_ids "SELECT ID FROM CHE_CDPESSOA" "1" "CHE_CDPESSOA insert of the payment complement gets an ID"
check_ids "SELECT ID || ' ' || CODIGO_DA_AREA FROM CAD_AREA" "1 01" "VALUES(Null, ...) as the import writes it gets an ID"
check_ids "SELECT ID FROM EST_TPGRADE" "1" "EST_TPGRADE gets an ID"
check_ids "SELECT GEN_ID(GEN_VEN_REGRAC_ID, 0) FROM RDB\$DATABASE" "1" "VEN_VEN_REGC draws from GEN_VEN_REGRAC_ID"
check_ids "SELECT ID FROM VEN_PEDIDOC ORDER BY ID" "1 100" "an explicit ID is kept"
check_ids "SELECT GEN_ID(GEN_VEN_PEDIDOC_ID, 1) FROM RDB\$DATABASE" "2" "GEN_ID on a generator as ProximoGenerator reads it"

columns "$new" >"$work/new.columns"
others "$new" >"$work/new.others"
format_before=$(rows "$new" "SELECT RDB\$FORMAT FROM RDB\$RELATIONS WHERE RDB\$RELATION_NAME = 'VEN_PEDIDOD'")
upgrade "$new"
upgrade "$new"
format_after=$(rows "$new" "SELECT RDB\$FORMAT FROM RDB\$RELATIONS WHERE RDB\$RELATION_NAME = 'VEN_PEDIDOD'")
if [ "${#sent[@]}" -eq 0 ]; then
    ok "new database: every probe of the upgrade finds its column, nothing is sent"
else
    fail "new database: the upgrade sent ${sent[*]}"
fi
[ "$format_before" = "$format_after" ] && ok "re-typing VEN_PEDIDOD.OBSERVACAO adds no record format" \
    || fail "VEN_PEDIDOD record format went from $format_before to $format_after"
columns "$new" | diff "$work/new.columns" - >&2 && ok "new database unchanged by the upgrade" \
    || fail "the upgrade changed the columns of a new database"

# --- 3. an older database brought up to date ---

old=$work/old.fdb
createdb "$old"
runscript "$old" "$dados/DBTOLM-antigo.sql" && ok "DBTOLM-antigo.sql applies without errors"
printf "INSERT INTO VEN_PEDLOTE (MES, NOME_MES) VALUES ('01', 'JANEIRO');\nINSERT INTO VEN_VEN_REGC (MES1) VALUES ('X');\n" >"$work/old-rows.sql"
runscript "$old" "$work/old-rows.sql"
upgrade "$old"
# The invoiced-sale tables are counted apart: their columns are checked by the comparison below.
expected_sent=$((43 + 7 * 33))
faturamento=0
for i in "${sent[@]}"; do
    case $i in "ALTER TABLE VEN_FATURA"*) faturamento=$((faturamento + 1)) ;; esac
done
[ $(( ${#sent[@]} - faturamento )) -eq "$expected_sent" ] \
    && ok "older database: all $expected_sent upgrade actions sent, and $faturamento for the invoiced-sale tables" \
    || fail "older database: expected $expected_sent upgrade actions besides the invoiced-sale tables, sent ${#sent[@]}: ${sent[*]}"
[ "$faturamento" -gt 0 ] || fail "older database: the invoiced-sale tables were not completed"
[ "$(rows "$old" "SELECT COUNT(*) FROM VEN_PEDLOTE")" -eq 0 ] && ok "VEN_PEDLOTE rebuilt empty" || fail "VEN_PEDLOTE kept rows without order"

columns "$old" >"$work/old.columns"
others "$old" >"$work/old.others"
# The one difference the upgrade statements impose: step 14 adds OBSERVACAO_COMERCIAL as a binary
# blob. Everything else must match, positions included.
normalise() {
    sed -E -e '/^VEN_PEDIDOC\.OBSERVACAO_COMERCIAL /s/ sub=[0-9]+//; /^VEN_PEDIDOC\.OBSERVACAO_COMERCIAL /s/ cs=-?[0-9]+//' "$1" | sort
}
if diff <(normalise "$work/new.columns") <(normalise "$work/old.columns") >&2; then
    ok "upgraded columns match DBTOLM.sql (names, types, widths, positions)"
else
    fail "upgraded columns differ from DBTOLM.sql"
fi
grep -q '^VEN_PEDIDOG.NBM pos=81 ' "$work/old.columns" && grep -q '^VEN_PEDIDOG.OBSERVACAO_ITEM pos=80 ' "$work/old.columns" \
    && grep -q '^VEN_PEDIDOG.OBSERVACAO_ITEM pos=80 ' "$work/new.columns" \
    && ok "OBSERVACAO_ITEM before NBM on an upgraded database too" \
    || fail "OBSERVACAO_ITEM / NBM positions not as documented"
grep -q '^VEN_PEDIDOC.OBSERVACAO_COMERCIAL .* sub=0 ' "$work/old.columns" \
    && grep -q '^VEN_PEDIDOC.OBSERVACAO_COMERCIAL .* sub=1 ' "$work/new.columns" \
    && ok "known difference: OBSERVACAO_COMERCIAL text blob (new) / binary blob (upgraded)" \
    || fail "OBSERVACAO_COMERCIAL sub-types not as documented"
grep -q '^REC_DUPLIC.PAG_3 pos=12 ' "$work/old.columns" && ok "REC_DUPLIC.PAG_3 last after POSITION 46" \
    || fail "REC_DUPLIC.PAG_3 not last"
diff "$work/new.others" "$work/old.others" >&2 && ok "upgraded indexes, keys, generators and triggers match DBTOLM.sql" \
    || fail "upgraded indexes, keys, generators or triggers differ"
upgrade "$old"
[ "${#sent[@]}" -eq 0 ] && ok "a second upgrade of the older database sends nothing" \
    || fail "second upgrade sent ${sent[*]}"
printf "INSERT INTO VEN_PEDLOTE (NUMERO_DO_PEDIDO, MES) VALUES ('000001', '02');\nINSERT INTO VEN_VEN_REGD (CODIGO_DA_REGRA, CODIGO_DA_COR_TECIDO) VALUES ('R1', '0001');\n" >"$work/after.sql"
runscript "$old" "$work/after.sql"
[ "$(rows "$old" "SELECT MIN(ID) FROM VEN_PEDLOTE")" = "1" ] && ok "rebuilt VEN_PEDLOTE fills ID" || fail "rebuilt VEN_PEDLOTE without ID"

# --- 4. the upgrade scripts alone: no tables before, and run twice ---

bare=$work/bare.fdb
createdb "$bare"
for pass in 1 2; do
    runscript "$bare" "$dados/VEN_PEDLOTE.sql" && runscript "$bare" "$dados/VEN_REG.sql" \
        && ok "VEN_PEDLOTE.sql and VEN_REG.sql, pass $pass"
done
for t in VEN_PEDLOTE VEN_VEN_REGC VEN_VEN_REGD; do
    grep "^$t\." "$work/new.columns" >"$work/a"
    columns "$bare" | grep "^$t\." >"$work/b" || true
    diff "$work/a" "$work/b" >&2 && ok "$t as in DBTOLM.sql" || fail "$t differs from DBTOLM.sql"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
