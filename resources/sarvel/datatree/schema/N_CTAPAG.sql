-- Tables of alias N_CTAPAG: file Sistemas/CTAPAG/dados.db of the data tree.
-- Each statement ends at the first line that ends with a semicolon. Table names are
-- unqualified: the statements run on the alias file itself, with the PTBR collation.

-- TITULOS
CREATE TABLE IF NOT EXISTS "TITULOS" (
  "Numero do Lancamento" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo da Conta" VARCHAR(4) COLLATE PTBR,
  "Descricao da Conta" VARCHAR(30) COLLATE PTBR,
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Empresa" VARCHAR(20) COLLATE PTBR,
  "Codigo do Documento" VARCHAR(4) COLLATE PTBR,
  "Numero do Documento" VARCHAR(10) COLLATE PTBR,
  "Codigo do Emitente" VARCHAR(4) COLLATE PTBR,
  "Tipo" VARCHAR(1) COLLATE PTBR,
  "Razao Social" VARCHAR(40) COLLATE PTBR,
  "Nome Fantasia EmitDest" VARCHAR(20) COLLATE PTBR,
  "Data de Emissao" DATE,
  "Data de Vencimento" DATE,
  "Data a Pagar" DATE,
  "Data Competencia" DATE,
  "Data de Entrada" DATE,
  "Sistema Gerador" VARCHAR(2) COLLATE PTBR,
  "Lancamento Gerador" VARCHAR(6) COLLATE PTBR,
  "Sequencia Gerador" SMALLINT,
  "Documento Referente" VARCHAR(20) COLLATE PTBR,
  "Valor do Documento" NUMERIC(15,4),
  "Saldo do Documento" NUMERIC(15,4),
  "Observacoes" TEXT COLLATE PTBR,
  "Codigo Plano_Conta" VARCHAR(13) COLLATE PTBR,
  "Descricao Plano_Conta" VARCHAR(48) COLLATE PTBR,
  "Tipo do Pagamento" VARCHAR(2) COLLATE PTBR,
  "Descricao Tipo Pagamento" VARCHAR(20) COLLATE PTBR,
  "Tipo do Lancamento" VARCHAR(1) COLLATE PTBR,
  "Descricao do Lancamento" VARCHAR(20) COLLATE PTBR,
  "Tipo do Documento" VARCHAR(4) COLLATE PTBR,
  "Serie do Documento" VARCHAR(4) COLLATE PTBR,
  "Codigo_Usuario" VARCHAR(4) COLLATE PTBR,
  "Data_Inclusao" DATE,
  "Hora_Inclusao" VARCHAR(5) COLLATE PTBR,
  "Numero_Controle_Dia" VARCHAR(6) COLLATE PTBR,
  "Multa" DOUBLE,
  "Situacao" VARCHAR(10) COLLATE PTBR,
  "Codigo CCusto" VARCHAR(7) COLLATE PTBR,
  "Descricao CCusto" VARCHAR(25) COLLATE PTBR,
  "Valor de Juros" NUMERIC(15,4),
  "Pag_1" VARCHAR(10) COLLATE PTBR,
  "Pag_2" VARCHAR(10) COLLATE PTBR,
  "Pag_3" VARCHAR(10) COLLATE PTBR,
  "Pag_4" VARCHAR(10) COLLATE PTBR,
  "Tem Rateio" VARCHAR(1) COLLATE PTBR,
  PRIMARY KEY ("Numero do Lancamento")
);
CREATE INDEX IF NOT EXISTS "TITULOS_IX1" ON "TITULOS" ("Codigo da Empresa", "Codigo do Documento", "Lancamento Gerador");

-- P_TITULO
CREATE TABLE IF NOT EXISTS "P_TITULO" (
  "Codigo_Empresa" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Plano_Conta_AVista" VARCHAR(13) COLLATE PTBR,
  "Plano_Conta_APrazo" VARCHAR(13) COLLATE PTBR,
  PRIMARY KEY ("Codigo_Empresa")
);
