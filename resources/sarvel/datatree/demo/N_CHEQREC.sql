-- Demo firm, alias N_CHEQREC: rows inserted after schema/N_CHEQREC.sql.
-- Dates are 'yyyy-MM-dd', a few computed from the day the tree is laid out.

-- BANCO
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('001', 'BANCO DO BRASIL');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('033', 'SANTANDER');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('077', 'BANCO INTER');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('104', 'CAIXA ECONOMICA');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('237', 'BRADESCO');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('260', 'NU PAGAMENTOS');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('341', 'ITAU UNIBANCO');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('422', 'SAFRA');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('748', 'SICREDI');
INSERT INTO "BANCO" ("Codigo_Banco", "Nome_Banco") VALUES ('756', 'SICOOB');

-- CDPESSOA
INSERT INTO "CDPESSOA" ("Codigo_Banco", "Agencia", "Numero_Conta", "CPF", "Titular_Cheque", "Cidade", "UF", "Numero_Cheque", "Data Vencimento") VALUES ('001', '3344', '0102030', '691.534.549-36', 'SANDRA BARBOSA BARBOSA', 'PAULÍNIA', 'SP', '850001', '2026-11-10');
