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

-- CHEQUEC
INSERT INTO "CHEQUEC" ("Numero do Lancamento", "Codigo da Empresa", "Nome Fantasia Empresa", "Codigo", "Razao Social", "Codigo do Representante", "Nome Fantasia Represent", "Data de Entrada", "Valor Total", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia") VALUES (1, '0001', 'FERRAGENS BOA VISTA', '0030', 'MARCENARIA PARAÍSO MOVEIS LTDA', '0002', 'MARIA APARECIDA', date('now', 'localtime', '-30 days'), 550, '0001', date('now', 'localtime', '-30 days'), '11:20', '000001');

-- CHEQUEI
INSERT INTO "CHEQUEI" ("Numero do Lancamento", "Sequencia do Cheque", "Codigo_Banco", "Nome_Banco", "Agencia", "Numero_Conta", "Numero_Cheque", "CPF", "Tipo_Emitente", "Titular_Cheque", "Cidade", "UF", "Data Vencimento", "Valor", "Situacao", "Codigo_Cliente", "Data_Entrada", "Codigo da Empresa", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia") VALUES (1, 1, '001', 'BANCO DO BRASIL', '3344', '0555666', '900101', '19.352.404/0001-72', 'JURIDICA', 'MARCENARIA PARAÍSO MOVEIS LTDA', 'NOVA ODESSA', 'SP', date('now', 'localtime', '-20 days'), 120, 'SEM FUNDO', '0030', date('now', 'localtime', '-30 days'), '0001', '0001', date('now', 'localtime', '-30 days'), '11:20', '000001');
INSERT INTO "CHEQUEI" ("Numero do Lancamento", "Sequencia do Cheque", "Codigo_Banco", "Nome_Banco", "Agencia", "Numero_Conta", "Numero_Cheque", "CPF", "Tipo_Emitente", "Titular_Cheque", "Cidade", "UF", "Data Vencimento", "Valor", "Situacao", "Codigo_Cliente", "Data_Entrada", "Codigo da Empresa", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia") VALUES (1, 2, '001', 'BANCO DO BRASIL', '3344', '0555666', '900102', '19.352.404/0001-72', 'JURIDICA', 'MARCENARIA PARAÍSO MOVEIS LTDA', 'NOVA ODESSA', 'SP', date('now', 'localtime', '+15 days'), 200, 'EM ABERTO', '0030', date('now', 'localtime', '-30 days'), '0001', '0001', date('now', 'localtime', '-30 days'), '11:20', '000001');
INSERT INTO "CHEQUEI" ("Numero do Lancamento", "Sequencia do Cheque", "Codigo_Banco", "Nome_Banco", "Agencia", "Numero_Conta", "Numero_Cheque", "CPF", "Tipo_Emitente", "Titular_Cheque", "Cidade", "UF", "Data Vencimento", "Valor", "Situacao", "Codigo_Cliente", "Data_Entrada", "Codigo da Empresa", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia") VALUES (1, 3, '001', 'BANCO DO BRASIL', '3344', '0555666', '900103', '19.352.404/0001-72', 'JURIDICA', 'MARCENARIA PARAÍSO MOVEIS LTDA', 'NOVA ODESSA', 'SP', date('now', 'localtime', '-3 days'), 80, 'LIQUIDADO', '0030', date('now', 'localtime', '-30 days'), '0001', '0001', date('now', 'localtime', '-30 days'), '11:20', '000001');
INSERT INTO "CHEQUEI" ("Numero do Lancamento", "Sequencia do Cheque", "Codigo_Banco", "Nome_Banco", "Agencia", "Numero_Conta", "Numero_Cheque", "CPF", "Tipo_Emitente", "Titular_Cheque", "Cidade", "UF", "Data Vencimento", "Valor", "Situacao", "Codigo_Cliente", "Data_Entrada", "Codigo da Empresa", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia") VALUES (1, 4, '001', 'BANCO DO BRASIL', '3344', '0555666', '900104', '19.352.404/0001-72', 'JURIDICA', 'MARCENARIA PARAÍSO MOVEIS LTDA', 'NOVA ODESSA', 'SP', date('now', 'localtime', '-8 days'), 90, 'LIQUIDADO', '0030', date('now', 'localtime', '-30 days'), '0001', '0001', date('now', 'localtime', '-30 days'), '11:20', '000001');
INSERT INTO "CHEQUEI" ("Numero do Lancamento", "Sequencia do Cheque", "Codigo_Banco", "Nome_Banco", "Agencia", "Numero_Conta", "Numero_Cheque", "CPF", "Tipo_Emitente", "Titular_Cheque", "Cidade", "UF", "Data Vencimento", "Valor", "Situacao", "Codigo_Cliente", "Data_Entrada", "Codigo da Empresa", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia") VALUES (1, 5, '001', 'BANCO DO BRASIL', '3344', '0555666', '900105', '19.352.404/0001-72', 'JURIDICA', 'MARCENARIA PARAÍSO MOVEIS LTDA', 'NOVA ODESSA', 'SP', date('now', 'localtime', '-2 days'), 60, 'TROCADO', '0030', date('now', 'localtime', '-30 days'), '0001', '0001', date('now', 'localtime', '-30 days'), '11:20', '000001');
