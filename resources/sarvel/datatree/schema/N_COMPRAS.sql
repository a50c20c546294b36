-- Tables of alias N_COMPRAS: file Sistemas/COMPRAS/dados.db of the data tree.
-- Each statement ends at the first line that ends with a semicolon. Table names are
-- unqualified: the statements run on the alias file itself, with the PTBR collation.

-- OCC
CREATE TABLE IF NOT EXISTS "OCC" (
  "Numero da OC" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Situacao da OC" VARCHAR(10) COLLATE PTBR,
  "Data de Entrega" DATE,
  "Codigo da Empresa" VARCHAR(4) COLLATE PTBR,
  "Codigo do Fornecedor" VARCHAR(4) COLLATE PTBR,
  "Data de Emissao" DATE,
  PRIMARY KEY ("Numero da OC")
);

-- OCI
CREATE TABLE IF NOT EXISTS "OCI" (
  "Numero da OC" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Item da OC" SMALLINT NOT NULL,
  "Codigo do Item" VARCHAR(10) COLLATE PTBR,
  "Quantidade" DOUBLE,
  "Quantidade Entregue" DOUBLE,
  "Descricao do Item" VARCHAR(100) COLLATE PTBR,
  "Preco Unitario" NUMERIC(15,4),
  PRIMARY KEY ("Numero da OC", "Item da OC")
);
CREATE INDEX IF NOT EXISTS "OCI_IX1" ON "OCI" ("Numero da OC", "Codigo do Item");

-- OCV
CREATE TABLE IF NOT EXISTS "OCV" (
  "Numero da OC" VARCHAR(6) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Sequencia" VARCHAR(2) COLLATE PTBR NOT NULL ON CONFLICT REPLACE DEFAULT '',
  "Data" DATE,
  "Valor" NUMERIC(15,4),
  "Forma de Pagamento" VARCHAR(2) COLLATE PTBR,
  PRIMARY KEY ("Numero da OC", "Sequencia")
);
