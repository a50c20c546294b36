-- Tables of alias N_CHEQREC: file Sistemas/CHEQREC/dados.db of the data tree.
-- Each statement ends at the first line that ends with a semicolon. Table names are
-- unqualified: the statements run on the alias file itself, with the PTBR collation.

-- BANCO
CREATE TABLE IF NOT EXISTS "BANCO" (
  "Codigo_Banco" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Nome_Banco" VARCHAR(20) COLLATE PTBR,
  PRIMARY KEY ("Codigo_Banco")
);

-- CHEQUEC
CREATE TABLE IF NOT EXISTS "CHEQUEC" (
  "Numero do Lancamento" INTEGER NOT NULL,
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Empresa" VARCHAR(20) COLLATE PTBR,
  "Codigo" VARCHAR(4) COLLATE PTBR,
  "Razao Social" VARCHAR(40) COLLATE PTBR,
  "Codigo do Representante" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Represent" VARCHAR(20) COLLATE PTBR,
  "Data de Entrada" DATE,
  "Observacao do Lancamento" VARCHAR(150) COLLATE PTBR,
  "Codigo_Usuario" VARCHAR(4) COLLATE PTBR,
  "Data_Inclusao" DATE,
  "Hora_Inclusao" VARCHAR(5) COLLATE PTBR,
  "Numero_Controle_Dia" VARCHAR(6) COLLATE PTBR,
  "Valor Total" NUMERIC(15,4),
  "Sistema Gerador" VARCHAR(2) COLLATE PTBR,
  "Tipo Docto Gerador" VARCHAR(4) COLLATE PTBR,
  "Numero Docto Gerador" VARCHAR(6) COLLATE PTBR,
  "Serie Docto Gerador" VARCHAR(4) COLLATE PTBR,
  "Numero_Carregamento_Orig" VARCHAR(6) COLLATE PTBR,
  PRIMARY KEY ("Numero do Lancamento")
);
CREATE INDEX IF NOT EXISTS "CHEQUEC_IX1" ON "CHEQUEC" ("Codigo da Empresa", "Tipo Docto Gerador", "Numero Docto Gerador");
CREATE INDEX IF NOT EXISTS "CHEQUEC_IX2" ON "CHEQUEC" ("Observacao do Lancamento");

-- CHEQUEI
CREATE TABLE IF NOT EXISTS "CHEQUEI" (
  "Numero do Lancamento" INTEGER NOT NULL,
  "Sequencia do Cheque" SMALLINT NOT NULL,
  "Codigo_Banco" VARCHAR(4) COLLATE PTBR,
  "Nome_Banco" VARCHAR(20) COLLATE PTBR,
  "Agencia" VARCHAR(6) COLLATE PTBR,
  "Numero_Conta" VARCHAR(10) COLLATE PTBR,
  "Numero_Cheque" VARCHAR(10) COLLATE PTBR,
  "CPF" VARCHAR(18) COLLATE PTBR,
  "Tipo_Emitente" VARCHAR(8) COLLATE PTBR,
  "Titular_Cheque" VARCHAR(40) COLLATE PTBR,
  "Cidade" VARCHAR(20) COLLATE PTBR,
  "UF" VARCHAR(2) COLLATE PTBR,
  "Data Vencimento" DATE,
  "Valor" NUMERIC(15,4),
  "Observacao do Cheque" VARCHAR(70) COLLATE PTBR,
  "Sistema Origem" VARCHAR(2) COLLATE PTBR,
  "Lancamento Origem" VARCHAR(6) COLLATE PTBR,
  "Tipo do Documento" VARCHAR(4) COLLATE PTBR,
  "Numero do Documento" VARCHAR(10) COLLATE PTBR,
  "Sistema Destino" VARCHAR(2) COLLATE PTBR,
  "Lancamento Destino" VARCHAR(6) COLLATE PTBR,
  "Tipo de Destino" VARCHAR(10) COLLATE PTBR,
  "Situacao" VARCHAR(15) COLLATE PTBR,
  "Numero do Lote Bordero" VARCHAR(6) COLLATE PTBR,
  "Codigo_Cliente" VARCHAR(4) COLLATE PTBR,
  "Data_Liquidado" DATE,
  "Data_Entrada" DATE,
  "Codigo_Usuario" VARCHAR(4) COLLATE PTBR,
  "Data_Inclusao" DATE,
  "Hora_Inclusao" VARCHAR(5) COLLATE PTBR,
  "Numero_Controle_Dia" VARCHAR(6) COLLATE PTBR,
  "Codigo CMC7" VARCHAR(35) COLLATE PTBR,
  "Data Vencimento Anterior" DATE,
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Codigo da Conta" VARCHAR(4) COLLATE PTBR,
  PRIMARY KEY ("Numero do Lancamento", "Sequencia do Cheque")
);
CREATE INDEX IF NOT EXISTS "CHEQUEI_IX1" ON "CHEQUEI" ("Codigo_Cliente");

-- CDPESSOA
CREATE TABLE IF NOT EXISTS "CDPESSOA" (
  "Codigo_Banco" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Agencia" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Numero_Conta" VARCHAR(10) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "CPF" VARCHAR(18) COLLATE PTBR,
  "Titular_Cheque" VARCHAR(40) COLLATE PTBR,
  "Cidade" VARCHAR(20) COLLATE PTBR,
  "UF" VARCHAR(2) COLLATE PTBR,
  "Numero_Cheque" VARCHAR(10) COLLATE PTBR,
  "Data Vencimento" DATE,
  PRIMARY KEY ("Codigo_Banco", "Agencia", "Numero_Conta")
);
CREATE INDEX IF NOT EXISTS "CDPESSOA_IX1" ON "CDPESSOA" ("CPF");
