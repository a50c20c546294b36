-- Tables of alias N_CTAREC: file Sistemas/CTAREC/dados.db of the data tree.
-- Each statement ends at the first line that ends with a semicolon. Table names are
-- unqualified: the statements run on the alias file itself, with the PTBR collation.

-- DUPLIC
CREATE TABLE IF NOT EXISTS "DUPLIC" (
  "Numero do Lancamento" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Empresa" VARCHAR(20) COLLATE PTBR,
  "Codigo do Documento" VARCHAR(4) COLLATE PTBR,
  "Numero do Documento" VARCHAR(10) COLLATE PTBR,
  "Codigo do Destinatario" VARCHAR(4) COLLATE PTBR,
  "Tipo" VARCHAR(1) COLLATE PTBR,
  "Nome Fantasia EmitDest" VARCHAR(20) COLLATE PTBR,
  "Data de Emissao" DATE,
  "Razao Social" VARCHAR(40) COLLATE PTBR,
  "Data de Vencimento" DATE,
  "Data a Receber" DATE,
  "Tipo do Lancamento" VARCHAR(1) COLLATE PTBR,
  "Descricao do Lancamento" VARCHAR(20) COLLATE PTBR,
  "Tipo do Documento" VARCHAR(4) COLLATE PTBR,
  "Serie do Documento" VARCHAR(4) COLLATE PTBR,
  "Codigo_Usuario" VARCHAR(4) COLLATE PTBR,
  "Data_Inclusao" DATE,
  "Hora_Inclusao" VARCHAR(5) COLLATE PTBR,
  "Numero_Controle_Dia" VARCHAR(6) COLLATE PTBR,
  "Sistema Gerador" VARCHAR(2) COLLATE PTBR,
  "Tipo Docto Gerador" VARCHAR(4) COLLATE PTBR,
  "Numero Docto Gerador" VARCHAR(6) COLLATE PTBR,
  "Sequencia Gerador" VARCHAR(2) COLLATE PTBR,
  "Documento Referente" VARCHAR(20) COLLATE PTBR,
  "Valor do Documento" NUMERIC(15,4),
  "Saldo do Documento" NUMERIC(15,4),
  "Valor do Desconto" NUMERIC(15,4),
  "Data Limite Desconto" DATE,
  "Taxa de Juros" DOUBLE,
  "Tipo Taxa de Juros" VARCHAR(1) COLLATE PTBR,
  "NDias Taxa de Juros" SMALLINT,
  "Tipo do Pagamento" VARCHAR(2) COLLATE PTBR,
  "Descricao Tipo Pagamento" VARCHAR(20) COLLATE PTBR,
  "Codigo da Conta" VARCHAR(4) COLLATE PTBR,
  "Descricao da Conta" VARCHAR(30) COLLATE PTBR,
  "Codigo do Representante" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Represent" VARCHAR(20) COLLATE PTBR,
  "Observacoes" TEXT COLLATE PTBR,
  "Valor da Comissao" NUMERIC(15,4),
  "Saldo da Comissao" NUMERIC(15,4),
  "Data de Entrada" TIMESTAMP,
  "Numero_Carregamento_Orig" VARCHAR(6) COLLATE PTBR,
  "Codigo do Cobrador" VARCHAR(2) COLLATE PTBR,
  "Descricao do Cobrador" VARCHAR(30) COLLATE PTBR,
  "Codigo Plano_Conta" VARCHAR(13) COLLATE PTBR,
  "Descricao Plano_Conta" VARCHAR(48) COLLATE PTBR,
  "Taxa Comissao" DOUBLE,
  "Multa" DOUBLE,
  "Documento no Banco" VARCHAR(20) COLLATE PTBR,
  "Situacao" VARCHAR(10) COLLATE PTBR,
  "Numero Lancamento Cheque" VARCHAR(6) COLLATE PTBR,
  "Valor de Juros" NUMERIC(15,4),
  "Codigo CCusto" VARCHAR(7) COLLATE PTBR,
  "Pag_1" VARCHAR(10) COLLATE PTBR,
  "Pag_2" VARCHAR(10) COLLATE PTBR,
  "Numero_Carregamento_Cheq" VARCHAR(6) COLLATE PTBR,
  PRIMARY KEY ("Numero do Lancamento")
);
CREATE INDEX IF NOT EXISTS "DUPLIC_IX1" ON "DUPLIC" ("Codigo da Empresa", "Tipo Docto Gerador", "Numero Docto Gerador");
CREATE INDEX IF NOT EXISTS "DUPLIC_IX2" ON "DUPLIC" ("Codigo do Destinatario");

-- P_DUPLIC
CREATE TABLE IF NOT EXISTS "P_DUPLIC" (
  "Codigo_Empresa" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Plano_Conta_AVista" VARCHAR(13) COLLATE PTBR,
  "Plano_Conta_APrazo" VARCHAR(13) COLLATE PTBR,
  "Plano_Conta_Debito" VARCHAR(13) COLLATE PTBR,
  "Plano_Conta_Credito" VARCHAR(13) COLLATE PTBR,
  PRIMARY KEY ("Codigo_Empresa")
);
