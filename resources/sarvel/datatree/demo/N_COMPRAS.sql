-- Demo firm, alias N_COMPRAS: rows inserted after schema/N_COMPRAS.sql.
-- Dates are 'yyyy-MM-dd', a few computed from the day the tree is laid out.

-- OCC
INSERT INTO "OCC" ("Numero da OC", "Situacao da OC", "Data de Entrega", "Codigo da Empresa", "Codigo do Fornecedor", "Data de Emissao") VALUES ('000051', 'ABERTO', '2026-12-28', '0001', '9101', '2026-12-02');

-- OCI
INSERT INTO "OCI" ("Numero da OC", "Item da OC", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Entregue", "Preco Unitario") VALUES ('000051', 1, '0000000001', 'PARAFUSO SEXTAVADO 3,5X25MM', 50, 0, 9.08);
INSERT INTO "OCI" ("Numero da OC", "Item da OC", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Entregue", "Preco Unitario") VALUES ('000051', 2, '0000000002', 'PARAFUSO SEXTAVADO 4,0X40MM', 50, 10, 15.78);
INSERT INTO "OCI" ("Numero da OC", "Item da OC", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Entregue", "Preco Unitario") VALUES ('000051', 3, '0000000003', 'PARAFUSO SEXTAVADO 4,5X50MM', 50, 20, 15.91);
INSERT INTO "OCI" ("Numero da OC", "Item da OC", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Entregue", "Preco Unitario") VALUES ('000051', 4, '0000000004', 'PARAFUSO SEXTAVADO 5,0X60MM', 50, 30, 20.23);
