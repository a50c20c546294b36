-- Tables of alias N_ESTOQUE: file Sistemas/ESTOQUE/dados.db of the data tree.
-- Each statement ends at the first line that ends with a semicolon. Table names are
-- unqualified: the statements run on the alias file itself, with the PTBR collation.

-- ITENS
CREATE TABLE IF NOT EXISTS "ITENS" (
  "Codigo do Item" VARCHAR(10) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo de Barras" VARCHAR(20) COLLATE PTBR,
  "Referencia" VARCHAR(20) COLLATE PTBR,
  "Inativo" VARCHAR(1) COLLATE PTBR,
  "Tipo do Item" VARCHAR(1) COLLATE PTBR,
  "Descricao do Item" VARCHAR(100) COLLATE PTBR,
  "Descricao Complementar" VARCHAR(100) COLLATE PTBR,
  "Unidade Fiscal" VARCHAR(4) COLLATE PTBR,
  "Tributacao de ICMS" VARCHAR(1) COLLATE PTBR,
  "Aliquota Reduzida BCICMS" DOUBLE,
  "Aliquota de ICMS" DOUBLE,
  "Tributacao de ISSQN" VARCHAR(1) COLLATE PTBR,
  "Aliquota de ISSQN" DOUBLE,
  "Tipo Tributacao" VARCHAR(3) COLLATE PTBR,
  "Comissao do Item" DOUBLE,
  "Peso Liquido" DOUBLE,
  "Peso Embalagem" DOUBLE,
  "Volumes" DOUBLE,
  "Cofins_Aliquota" NUMERIC(15,4),
  "Cofins_CST" VARCHAR(2) COLLATE PTBR,
  "CSOSN" VARCHAR(3) COLLATE PTBR,
  "IPI_CST" VARCHAR(2) COLLATE PTBR,
  "NCM" VARCHAR(8) COLLATE PTBR,
  "PIS_Aliquota" NUMERIC(15,4),
  "PIS_CST" VARCHAR(2) COLLATE PTBR,
  "Codigo da Marca" VARCHAR(4) COLLATE PTBR,
  "Fator Conversao Embalagem" DOUBLE,
  "Codigo da Grade" VARCHAR(4) COLLATE PTBR,
  "Codigo Fornecedor" VARCHAR(4) COLLATE PTBR,
  "Localizacao" VARCHAR(20) COLLATE PTBR,
  "Descricao da Marca" VARCHAR(20) COLLATE PTBR,
  "Observacao" VARCHAR(100) COLLATE PTBR,
  "Descricao da Familia" VARCHAR(30) COLLATE PTBR,
  "Descricao do Grupo" VARCHAR(30) COLLATE PTBR,
  "Unidade Embalagem" VARCHAR(4) COLLATE PTBR,
  "Unidade Interna" VARCHAR(4) COLLATE PTBR,
  "Unidade Entrada" VARCHAR(4) COLLATE PTBR,
  PRIMARY KEY ("Codigo do Item")
);
CREATE INDEX IF NOT EXISTS "ITENS_IX1" ON "ITENS" ("Codigo de Barras");
CREATE INDEX IF NOT EXISTS "ITENS_IX2" ON "ITENS" ("Referencia");
CREATE INDEX IF NOT EXISTS "ITENS_IX3" ON "ITENS" ("Descricao do Item");

-- SDESTQ
CREATE TABLE IF NOT EXISTS "SDESTQ" (
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo do Item" VARCHAR(10) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Ano Referencia" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Mes Referencia" VARCHAR(2) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Saldo Inicial" DOUBLE,
  "Custo Total Inicial" NUMERIC(15,4),
  "Ultimo Custo Inicial" NUMERIC(15,4),
  "Saldo Atual" DOUBLE,
  "Custo Total Atual" NUMERIC(15,4),
  "Ultimo Custo Atual" NUMERIC(15,4),
  "Preco de Custo" NUMERIC(15,4),
  "Data do Preco de Custo" DATE,
  "Situacao" VARCHAR(1) COLLATE PTBR,
  PRIMARY KEY ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia")
);

-- ESTQPRM
CREATE TABLE IF NOT EXISTS "ESTQPRM" (
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo do Item" VARCHAR(10) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Estoque Minimo" DOUBLE,
  "Estoque Maximo" DOUBLE,
  "Ponto de Reposicao" DOUBLE,
  "Quantidade Comprada" DOUBLE,
  "Quantidade Empenhada" DOUBLE,
  "Data da Ultima Saida" DATE,
  "Data de Inatividade" DATE,
  PRIMARY KEY ("Codigo da Empresa", "Codigo do Item")
);

-- FAMILIA
CREATE TABLE IF NOT EXISTS "FAMILIA" (
  "Codigo da Familia" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Descricao da Familia" VARCHAR(30) COLLATE PTBR,
  PRIMARY KEY ("Codigo da Familia")
);

-- TPPAGTO
CREATE TABLE IF NOT EXISTS "TPPAGTO" (
  "Tipo de Pagamento" VARCHAR(1) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Descricao Tipo Pagamento" VARCHAR(10) COLLATE PTBR,
  PRIMARY KEY ("Tipo de Pagamento")
);

-- TPITEM
CREATE TABLE IF NOT EXISTS "TPITEM" (
  "Tipo do Item" VARCHAR(1) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Descricao do Tipo" VARCHAR(30) COLLATE PTBR,
  "Conta Contabil" VARCHAR(15) COLLATE PTBR,
  PRIMARY KEY ("Tipo do Item")
);

-- NOTAEC
CREATE TABLE IF NOT EXISTS "NOTAEC" (
  "Numero do Lancamento" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Empresa" VARCHAR(20) COLLATE PTBR,
  "Tipo" VARCHAR(1) COLLATE PTBR,
  "Codigo" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia EmitDest" VARCHAR(20) COLLATE PTBR,
  "Tipo Pessoa" VARCHAR(10) COLLATE PTBR,
  "Razao Social" VARCHAR(40) COLLATE PTBR,
  "Cidade" VARCHAR(20) COLLATE PTBR,
  "UF" VARCHAR(2) COLLATE PTBR,
  "CGC" VARCHAR(18) COLLATE PTBR,
  "Numero do Documento" VARCHAR(10) COLLATE PTBR,
  "Codigo do Documento" VARCHAR(4) COLLATE PTBR,
  "Tipo do Documento" VARCHAR(4) COLLATE PTBR,
  "Serie do Documento" VARCHAR(4) COLLATE PTBR,
  "Tipo de Operacao" VARCHAR(1) COLLATE PTBR,
  "Descricao da Operacao" VARCHAR(20) COLLATE PTBR,
  "CFO" VARCHAR(4) COLLATE PTBR,
  "Data de Emissao" DATE,
  "Data de Entrada" DATE,
  "Tipo de Pagamento" VARCHAR(1) COLLATE PTBR,
  "Descricao Tipo Pagamento" VARCHAR(10) COLLATE PTBR,
  "Codigo do Representante" VARCHAR(4) COLLATE PTBR,
  "Nome Fantasia Represent" VARCHAR(20) COLLATE PTBR,
  "Comissao do Representante" DOUBLE,
  "Valor Mercadoria" NUMERIC(15,4),
  "Valor Mercadoria Liquido" NUMERIC(15,4),
  "Valor BCICMS" NUMERIC(15,4),
  "Valor ICMS" NUMERIC(15,4),
  "Valor Nota Fiscal" NUMERIC(15,4),
  "Numero Nota Original" VARCHAR(6) COLLATE PTBR,
  "Serie Nota Original" VARCHAR(4) COLLATE PTBR,
  "Sistema Gerador" VARCHAR(2) COLLATE PTBR,
  "Valor Servico" NUMERIC(15,4),
  "Valor Desconto" NUMERIC(15,4),
  "Valor IPI" NUMERIC(15,4),
  "Valor Despesas Acessorias" NUMERIC(15,4),
  "Valor Substituicao ICMS" NUMERIC(15,4),
  "Frete Incluso na Nota" VARCHAR(1) COLLATE PTBR,
  "Valor do Frete" NUMERIC(15,4),
  "Valor do Seguro" NUMERIC(15,4),
  "Valor ICMS Frete" NUMERIC(15,4),
  "Codigo_Usuario" VARCHAR(4) COLLATE PTBR,
  "Data_Inclusao" DATE,
  "Hora_Inclusao" VARCHAR(5) COLLATE PTBR,
  "Numero_Controle_Dia" VARCHAR(6) COLLATE PTBR,
  PRIMARY KEY ("Numero do Lancamento")
);
CREATE INDEX IF NOT EXISTS "NOTAEC_IX1" ON "NOTAEC" ("Codigo da Empresa", "Tipo de Operacao", "Sistema Gerador", "Numero do Documento", "Serie do Documento");
CREATE INDEX IF NOT EXISTS "NOTAEC_IX2" ON "NOTAEC" ("Codigo", "Numero do Documento", "Serie do Documento");

-- NOTAEI
CREATE TABLE IF NOT EXISTS "NOTAEI" (
  "Numero do Lancamento" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Sequencia do Lancamento" SMALLINT NOT NULL,
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Tipo do Item" VARCHAR(1) COLLATE PTBR,
  "Codigo do Item" VARCHAR(10) COLLATE PTBR,
  "Descricao do Item" VARCHAR(100) COLLATE PTBR,
  "Codigo da Cor_Tecido" VARCHAR(4) COLLATE PTBR,
  "Descricao da Cor_Tecido" VARCHAR(20) COLLATE PTBR,
  "Tamanho" VARCHAR(2) COLLATE PTBR,
  "Quantidade" DOUBLE,
  "Unidade Fiscal" VARCHAR(4) COLLATE PTBR,
  "Preco Unitario" NUMERIC(15,4),
  "Taxa Desconto Unitario" DOUBLE,
  "Valor Desconto Unitario" NUMERIC(15,4),
  "Preco Total" NUMERIC(15,4),
  "Preco Unitario Tabela" NUMERIC(15,4),
  "Custo Medio Unitario" NUMERIC(15,4),
  "Tributacao de IPI" VARCHAR(1) COLLATE PTBR,
  "Aliquota de IPI" DOUBLE,
  "Valor do IPI" NUMERIC(15,4),
  "Tributacao de ICMS" VARCHAR(1) COLLATE PTBR,
  "Aliquota Reduzida BCICMS" DOUBLE,
  "Aliquota de ICMS" DOUBLE,
  "Valor do ICMS" NUMERIC(15,4),
  "Fator de Conversao" DOUBLE,
  "Quantidade Convertida" DOUBLE,
  "Comissao do Item" DOUBLE,
  "Conta Contabil" VARCHAR(15) COLLATE PTBR,
  "Unidade Interna" VARCHAR(4) COLLATE PTBR,
  "Unidade Entrada" VARCHAR(4) COLLATE PTBR,
  "Tipo Tributacao" VARCHAR(3) COLLATE PTBR,
  "Edita Descricao do Item" VARCHAR(1) COLLATE PTBR,
  "Valor Desconto Total" NUMERIC(15,4),
  "IPI_CST" VARCHAR(2) COLLATE PTBR,
  "IPI_BC" NUMERIC(15,4),
  "ICMS_BC" NUMERIC(15,4),
  "ICMS_ST_BC" NUMERIC(15,4),
  "ICMS_ST_Valor" NUMERIC(15,4),
  "CSOSN" VARCHAR(3) COLLATE PTBR,
  "CFO" VARCHAR(4) COLLATE PTBR,
  PRIMARY KEY ("Numero do Lancamento", "Sequencia do Lancamento")
);

-- MARCAS
CREATE TABLE IF NOT EXISTS "MARCAS" (
  "Codigo da Marca" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Descricao da Marca" VARCHAR(20) COLLATE PTBR,
  "Codigo_Fornecedor_Marca" VARCHAR(4) COLLATE PTBR,
  PRIMARY KEY ("Codigo da Marca")
);

-- ITEN_COM
CREATE TABLE IF NOT EXISTS "ITEN_COM" (
  "Codigo do Item" VARCHAR(10) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Edita Descricao do Item" VARCHAR(1) COLLATE PTBR,
  "Desconto Maximo" DOUBLE,
  PRIMARY KEY ("Codigo do Item")
);

-- UNIDADES
CREATE TABLE IF NOT EXISTS "UNIDADES" (
  "Sigla da Unidade" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  PRIMARY KEY ("Sigla da Unidade")
);

-- FORNPROD
CREATE TABLE IF NOT EXISTS "FORNPROD" (
  "Codigo do Item" VARCHAR(10) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Codigo Fornecedor" VARCHAR(4) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Referencia Fornecedor" VARCHAR(20) COLLATE PTBR,
  PRIMARY KEY ("Codigo do Item", "Codigo Fornecedor")
);
