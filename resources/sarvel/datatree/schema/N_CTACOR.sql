-- Tables of alias N_CTACOR: file Sistemas/CTACOR/dados.db of the data tree.
-- Each statement ends at the first line that ends with a semicolon. Table names are
-- unqualified: the statements run on the alias file itself, with the PTBR collation.

-- MOVCONT
CREATE TABLE IF NOT EXISTS "MOVCONT" (
  "Numero do Lancamento" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo da Conta" VARCHAR(4) COLLATE PTBR,
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Empresa" VARCHAR(20) COLLATE PTBR,
  "Tipo da Conta" VARCHAR(1) COLLATE PTBR,
  "Descricao da Conta" VARCHAR(30) COLLATE PTBR,
  "Tipo de Operacao" VARCHAR(2) COLLATE PTBR,
  "Descricao Operacao" VARCHAR(20) COLLATE PTBR,
  "Tipo Movimento" VARCHAR(2) COLLATE PTBR,
  "Data" DATE,
  "Valor" NUMERIC(15,4),
  "Valor do Desconto" NUMERIC(15,4),
  "Valor do Juros" NUMERIC(15,4),
  "Numero do Cheque" VARCHAR(11) COLLATE PTBR,
  "Codigo do Documento" VARCHAR(4) COLLATE PTBR,
  "Tipo do Documento" VARCHAR(4) COLLATE PTBR,
  "Serie do Documento" VARCHAR(4) COLLATE PTBR,
  "Numero do Documento" VARCHAR(10) COLLATE PTBR,
  "Codigo do Historico" VARCHAR(4) COLLATE PTBR,
  "Descricao do Historico" VARCHAR(70) COLLATE PTBR,
  "Sistema Gerador" VARCHAR(2) COLLATE PTBR,
  "Empresa Gerador" VARCHAR(4) COLLATE PTBR,
  "Lancamento Gerador" VARCHAR(6) COLLATE PTBR,
  "Sequencia Gerador" VARCHAR(1) COLLATE PTBR,
  "Tipo" VARCHAR(1) COLLATE PTBR,
  "Codigo do EmitDest" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia EmitDest" VARCHAR(20) COLLATE PTBR,
  "Tipo do Lancamento" VARCHAR(1) COLLATE PTBR,
  "Descricao do Lancamento" VARCHAR(20) COLLATE PTBR,
  "Codigo da Conta Trf" VARCHAR(4) COLLATE PTBR,
  "Codigo CCusto" VARCHAR(7) COLLATE PTBR,
  "Descricao CCusto" VARCHAR(25) COLLATE PTBR,
  "Razao Social" VARCHAR(40) COLLATE PTBR,
  "Codigo Plano_Conta" VARCHAR(13) COLLATE PTBR,
  "Descricao Plano_Conta" VARCHAR(48) COLLATE PTBR,
  "Codigo_Usuario" VARCHAR(4) COLLATE PTBR,
  "Data_Inclusao" DATE,
  "Hora_Inclusao" VARCHAR(5) COLLATE PTBR,
  "Numero_Controle_Dia" VARCHAR(6) COLLATE PTBR,
  "Codigo_Transacao_Banco" VARCHAR(10) COLLATE PTBR,
  "Data Competencia" DATE,
  "Tem Rateio" VARCHAR(1) COLLATE PTBR,
  PRIMARY KEY ("Numero do Lancamento")
);
CREATE INDEX IF NOT EXISTS "MOVCONT_IX1" ON "MOVCONT" ("Codigo da Empresa", "Tipo do Documento", "Numero do Documento");
CREATE INDEX IF NOT EXISTS "MOVCONT_IX2" ON "MOVCONT" ("Empresa Gerador", "Tipo do Documento", "Numero do Documento");

-- SALDCONT
CREATE TABLE IF NOT EXISTS "SALDCONT" (
  "Codigo da Conta" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Ano Referencia" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Mes Referencia" VARCHAR(2) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Saldo Inicial" NUMERIC(15,4),
  "Entradas" NUMERIC(15,4),
  "Saidas" NUMERIC(15,4),
  PRIMARY KEY ("Codigo da Conta", "Ano Referencia", "Mes Referencia")
);

-- CONTA
CREATE TABLE IF NOT EXISTS "CONTA" (
  "Codigo da Conta" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Empresa" VARCHAR(20) COLLATE PTBR,
  "Tipo da Conta" VARCHAR(1) COLLATE PTBR,
  "Descricao da Conta" VARCHAR(30) COLLATE PTBR,
  PRIMARY KEY ("Codigo da Conta")
);

-- PLCONTAS
CREATE TABLE IF NOT EXISTS "PLCONTAS" (
  "Codigo Plano_Conta" VARCHAR(13) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Descricao Plano_Conta" VARCHAR(48) COLLATE PTBR,
  PRIMARY KEY ("Codigo Plano_Conta")
);

-- CCUSTO
CREATE TABLE IF NOT EXISTS "CCUSTO" (
  "Codigo CCusto" VARCHAR(7) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Descricao CCusto" VARCHAR(25) COLLATE PTBR,
  PRIMARY KEY ("Codigo CCusto")
);
