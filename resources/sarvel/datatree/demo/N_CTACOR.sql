-- Demo firm, alias N_CTACOR: rows inserted after schema/N_CTACOR.sql.
-- Dates are 'yyyy-MM-dd', a few computed from the day the tree is laid out.

-- CCUSTO
INSERT INTO "CCUSTO" ("Codigo CCusto", "Descricao CCusto") VALUES ('1001', 'ADMINISTRACAO');
INSERT INTO "CCUSTO" ("Codigo CCusto", "Descricao CCusto") VALUES ('1002', 'LOJA MATRIZ');
INSERT INTO "CCUSTO" ("Codigo CCusto", "Descricao CCusto") VALUES ('1003', 'LOJA FILIAL');

-- CONTA
INSERT INTO "CONTA" ("Codigo da Conta", "Codigo da Empresa", "Nome Fantasia Empresa", "Tipo da Conta", "Descricao da Conta") VALUES ('0001', '0001', 'FERRAGENS BOA VISTA', 'D', 'CAIXA LOJA MATRIZ');
INSERT INTO "CONTA" ("Codigo da Conta", "Codigo da Empresa", "Nome Fantasia Empresa", "Tipo da Conta", "Descricao da Conta") VALUES ('0002', '0002', 'BOA VISTA SUMARE', 'D', 'CAIXA LOJA FILIAL');
INSERT INTO "CONTA" ("Codigo da Conta", "Codigo da Empresa", "Nome Fantasia Empresa", "Tipo da Conta", "Descricao da Conta") VALUES ('0003', '0001', 'FERRAGENS BOA VISTA', 'C', 'BANCO DO BRASIL C/C 12345-6');
INSERT INTO "CONTA" ("Codigo da Conta", "Codigo da Empresa", "Nome Fantasia Empresa", "Tipo da Conta", "Descricao da Conta") VALUES ('0004', '0002', 'BOA VISTA SUMARE', 'C', 'BRADESCO C/C 7788-1');

-- PLCONTAS
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('1.1.01.001', 'CAIXA');
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('1.1.02.001', 'BANCOS CONTA MOVIMENTO');
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('1.1.03.001', 'CLIENTES - DUPLICATAS A RECEBER');
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('1.1.03.002', 'CARTOES DE DEBITO A RECEBER');
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('1.1.03.003', 'CARTOES DE CREDITO A RECEBER');
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('2.1.01.001', 'FORNECEDORES');
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('3.1.01.001', 'VENDAS DE MERCADORIAS A VISTA');
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('3.1.01.002', 'VENDAS DE MERCADORIAS A PRAZO');
INSERT INTO "PLCONTAS" ("Codigo Plano_Conta", "Descricao Plano_Conta") VALUES ('3.1.02.001', 'RECEITA DE SERVICOS');
