-- Demo firm, alias N_CTAPAG: rows inserted after schema/N_CTAPAG.sql.
-- Dates are 'yyyy-MM-dd', a few computed from the day the tree is laid out.

-- P_TITULO
INSERT INTO "P_TITULO" ("Codigo_Empresa", "Plano_Conta_AVista", "Plano_Conta_APrazo") VALUES ('0001', '2.1.01.001', '2.1.01.001');
INSERT INTO "P_TITULO" ("Codigo_Empresa", "Plano_Conta_AVista", "Plano_Conta_APrazo") VALUES ('0002', '2.1.01.001', '2.1.01.001');
