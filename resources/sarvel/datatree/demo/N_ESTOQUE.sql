-- Demo firm, alias N_ESTOQUE: rows inserted after schema/N_ESTOQUE.sql.
-- Dates are 'yyyy-MM-dd', a few computed from the day the tree is laid out.

-- UNIDADES
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('UN');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('PC');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('CX');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('KG');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('M');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('M2');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('M3');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('LT');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('GL');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('SC');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('RL');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('PAR');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('JG');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('CJ');
INSERT INTO "UNIDADES" ("Sigla da Unidade") VALUES ('SV');

-- FAMILIA
INSERT INTO "FAMILIA" ("Codigo da Familia", "Descricao da Familia") VALUES ('0001', 'FERRAGENS');
INSERT INTO "FAMILIA" ("Codigo da Familia", "Descricao da Familia") VALUES ('0002', 'HIDRAULICA');
INSERT INTO "FAMILIA" ("Codigo da Familia", "Descricao da Familia") VALUES ('0003', 'ELETRICA');
INSERT INTO "FAMILIA" ("Codigo da Familia", "Descricao da Familia") VALUES ('0004', 'TINTAS');
INSERT INTO "FAMILIA" ("Codigo da Familia", "Descricao da Familia") VALUES ('0005', 'FERRAMENTAS');
INSERT INTO "FAMILIA" ("Codigo da Familia", "Descricao da Familia") VALUES ('0006', 'MATERIAL BASICO');
INSERT INTO "FAMILIA" ("Codigo da Familia", "Descricao da Familia") VALUES ('0007', 'JARDINAGEM');
INSERT INTO "FAMILIA" ("Codigo da Familia", "Descricao da Familia") VALUES ('0008', 'SERVICOS');

-- TPITEM
INSERT INTO "TPITEM" ("Tipo do Item", "Descricao do Tipo", "Conta Contabil") VALUES ('P', 'PRODUTO PARA REVENDA', '1.1.3.01');
INSERT INTO "TPITEM" ("Tipo do Item", "Descricao do Tipo", "Conta Contabil") VALUES ('C', 'SERVICO', '3.1.2.01');
INSERT INTO "TPITEM" ("Tipo do Item", "Descricao do Tipo", "Conta Contabil") VALUES ('T', 'TERCEIROS', '1.1.3.02');
INSERT INTO "TPITEM" ("Tipo do Item", "Descricao do Tipo", "Conta Contabil") VALUES ('O', 'OUTROS', '1.1.3.09');
INSERT INTO "TPITEM" ("Tipo do Item", "Descricao do Tipo", "Conta Contabil") VALUES ('M', 'MATERIA-PRIMA', '1.1.3.03');
INSERT INTO "TPITEM" ("Tipo do Item", "Descricao do Tipo", "Conta Contabil") VALUES ('D', 'DESPESA', '4.1.1.01');

-- TPPAGTO
INSERT INTO "TPPAGTO" ("Tipo de Pagamento", "Descricao Tipo Pagamento") VALUES ('O', 'OUTROS');
INSERT INTO "TPPAGTO" ("Tipo de Pagamento", "Descricao Tipo Pagamento") VALUES ('V', 'A VISTA');
INSERT INTO "TPPAGTO" ("Tipo de Pagamento", "Descricao Tipo Pagamento") VALUES ('P', 'A PRAZO');

-- MARCAS
INSERT INTO "MARCAS" ("Codigo da Marca", "Descricao da Marca", "Codigo_Fornecedor_Marca") VALUES ('0001', 'FORTEX', '9101');
INSERT INTO "MARCAS" ("Codigo da Marca", "Descricao da Marca", "Codigo_Fornecedor_Marca") VALUES ('0002', 'HIDROTEC', '9102');
INSERT INTO "MARCAS" ("Codigo da Marca", "Descricao da Marca", "Codigo_Fornecedor_Marca") VALUES ('0003', 'ELETROLUZ', '9103');
INSERT INTO "MARCAS" ("Codigo da Marca", "Descricao da Marca", "Codigo_Fornecedor_Marca") VALUES ('0004', 'ARCO-IRIS TINTAS', '9104');
INSERT INTO "MARCAS" ("Codigo da Marca", "Descricao da Marca", "Codigo_Fornecedor_Marca") VALUES ('0005', 'FERRAMAX', '9105');
INSERT INTO "MARCAS" ("Codigo da Marca", "Descricao da Marca", "Codigo_Fornecedor_Marca") VALUES ('0006', 'BASICON', '9106');
INSERT INTO "MARCAS" ("Codigo da Marca", "Descricao da Marca", "Codigo_Fornecedor_Marca") VALUES ('0007', 'VERDEJAR', '9107');

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000001', '7890700100017', 'BV-00001', 'N', 'P', 'PARAFUSO SEXTAVADO 3,5X25MM', 'PARAFUSO SEXTAVADO 3,5X25MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 5.439, 0.243, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R02-P02', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000001', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000001', '9101', 'F000001');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000001', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 97, 909.92, 9.3806, 97, 909.92, 9.3806, 9.3806, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000001', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000001', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 140.71, 9.3806, 15, 140.71, 9.3806, 9.3806, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000001', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000002', '7890700200021', 'BV-00002', 'N', 'P', 'PARAFUSO SEXTAVADO 4,0X40MM', 'PARAFUSO SEXTAVADO 4,0X40MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 5.363, 0.104, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R03-P03', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000002', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000002', '9101', 'F000002');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000002', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 277.2, 16.306, 17, 277.2, 16.306, 16.306, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000002', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000002', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 244.59, 16.306, 15, 244.59, 16.306, 16.306, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000002', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000003', '7890700300035', 'BV-00003', 'N', 'P', 'PARAFUSO SEXTAVADO 4,5X50MM', 'PARAFUSO SEXTAVADO 4,5X50MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 8.262, 0.384, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R04-P04', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000003', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000003', '9101', 'F000003');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000003', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 92, 1512.13, 16.4362, 92, 1512.13, 16.4362, 16.4362, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000003', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000003', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 476.65, 16.4362, 29, 476.65, 16.4362, 16.4362, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000003', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000004', '7890700400049', 'BV-00004', 'N', 'P', 'PARAFUSO SEXTAVADO 5,0X60MM', 'PARAFUSO SEXTAVADO 5,0X60MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 14.591, 0.106, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R05-P05', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000004', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000004', '9101', 'F000004');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000004', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 564.47, 20.9064, 27, 564.47, 20.9064, 20.9064, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000004', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000004', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 459.94, 20.9064, 22, 459.94, 20.9064, 20.9064, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000004', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000005', '7890700500053', 'BV-00005', 'N', 'P', 'PARAFUSO SEXTAVADO 6,0X70MM', 'PARAFUSO SEXTAVADO 6,0X70MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 14.476, 0.126, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R06-P01', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000005', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000005', '9101', 'F000005');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000005', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 43, 1367.12, 31.7936, 43, 1367.12, 31.7936, 31.7936, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000005', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000005', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 381.52, 31.7936, 12, 381.52, 31.7936, 31.7936, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000005', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000006', '7890700600067', 'BV-00006', 'N', 'P', 'PARAFUSO PHILIPS CHIPBOARD 3,5X25MM', 'PARAFUSO PHILIPS CHIPBOARD 3,5X25MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 3.521, 0.022, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R07-P02', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000006', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000006', '9101', 'F000006');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000006', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 78, 950.76, 12.1892, 78, 950.76, 12.1892, 12.1892, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000006', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000006', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 268.16, 12.1892, 22, 268.16, 12.1892, 12.1892, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000006', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000007', '7890700700071', 'BV-00007', 'N', 'P', 'PARAFUSO PHILIPS CHIPBOARD 4,0X40MM', 'PARAFUSO PHILIPS CHIPBOARD 4,0X40MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 9.992, 0.353, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R08-P03', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000007', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000007', '9101', 'F000007');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000007', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 38.58, 19.2882, 2, 38.58, 19.2882, 19.2882, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000007', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000007', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 115.73, 19.2882, 6, 115.73, 19.2882, 19.2882, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000007', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000008', '7890700800085', 'BV-00008', 'N', 'P', 'PARAFUSO PHILIPS CHIPBOARD 4,5X50MM', 'PARAFUSO PHILIPS CHIPBOARD 4,5X50MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 18.158, 0.034, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R09-P04', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000008', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000008', '9101', 'F000008');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000008', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 67, 1269.46, 18.9472, 67, 1269.46, 18.9472, 18.9472, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000008', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000008', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 511.57, 18.9472, 27, 511.57, 18.9472, 18.9472, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000008', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000009', '7890700900099', 'BV-00009', 'N', 'P', 'PARAFUSO PHILIPS CHIPBOARD 5,0X60MM', 'PARAFUSO PHILIPS CHIPBOARD 5,0X60MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 17.719, 0.029, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R01-P05', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000009', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000009', '9101', 'F000009');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000009', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 89, 2176.3, 24.4528, 89, 2176.3, 24.4528, 24.4528, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000009', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000009', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 684.68, 24.4528, 28, 684.68, 24.4528, 24.4528, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000009', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000010', '7890701000101', 'BV-00010', 'N', 'P', 'PARAFUSO PHILIPS CHIPBOARD 6,0X70MM', 'PARAFUSO PHILIPS CHIPBOARD 6,0X70MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 20.331, 0.013, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R02-P01', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000010', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000010', '9101', 'F000010');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000010', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 453.53, 23.87, 19, 453.53, 23.87, 23.87, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000010', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000010', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 3, 71.61, 23.87, 3, 71.61, 23.87, 23.87, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000010', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000011', '7890701100115', 'BV-00011', 'N', 'P', 'PARAFUSO AUTOATARRACHANTE 3,5X25MM', 'PARAFUSO AUTOATARRACHANTE 3,5X25MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 3.8, 0.302, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R03-P02', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000011', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000011', '9101', 'F000011');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000011', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 88, 875.69, 9.951, 88, 875.69, 9.951, 9.951, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000011', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000011', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 1, 9.95, 9.951, 1, 9.95, 9.951, 9.951, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000011', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000012', '7890701200129', 'BV-00012', 'N', 'P', 'PARAFUSO AUTOATARRACHANTE 4,0X40MM', 'PARAFUSO AUTOATARRACHANTE 4,0X40MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 7.38, 0.351, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R04-P03', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000012', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000012', '9101', 'F000012');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000012', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 91, 1785.13, 19.6168, 91, 1785.13, 19.6168, 19.6168, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000012', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000012', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 313.87, 19.6168, 16, 313.87, 19.6168, 19.6168, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000012', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000013', '7890701300133', 'BV-00013', 'N', 'P', 'PARAFUSO AUTOATARRACHANTE 4,5X50MM', 'PARAFUSO AUTOATARRACHANTE 4,5X50MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 4.514, 0.295, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R05-P04', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000013', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000013', '9101', 'F000013');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000013', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 338.78, 24.1986, 14, 338.78, 24.1986, 24.1986, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000013', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000013', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 677.56, 24.1986, 28, 677.56, 24.1986, 24.1986, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000013', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000014', '7890701400147', 'BV-00014', 'N', 'P', 'PARAFUSO AUTOATARRACHANTE 5,0X60MM', 'PARAFUSO AUTOATARRACHANTE 5,0X60MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 8.388, 0.13, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R06-P05', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000014', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000014', '9101', 'F000014');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000014', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 115, 2458.42, 21.3776, 115, 2458.42, 21.3776, 21.3776, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000014', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000014', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 42.76, 21.3776, 2, 42.76, 21.3776, 21.3776, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000014', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000015', '7890701500151', 'BV-00015', 'N', 'P', 'PARAFUSO AUTOATARRACHANTE 6,0X70MM', 'PARAFUSO AUTOATARRACHANTE 6,0X70MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 24.535, 0.145, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R07-P01', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000015', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000015', '9101', 'F000015');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000015', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 64, 2231.21, 34.8626, 64, 2231.21, 34.8626, 34.8626, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000015', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000015', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 732.11, 34.8626, 21, 732.11, 34.8626, 34.8626, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000015', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000016', '7890701600165', 'BV-00016', 'N', 'P', 'PREGO COM CABECA 3,5X25MM', 'PREGO COM CABECA 3,5X25MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 21.172, 0.296, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R08-P02', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000016', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000016', '9101', 'F000016');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000016', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 68, 777.43, 11.4328, 68, 777.43, 11.4328, 11.4328, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000016', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000016', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 194.36, 11.4328, 17, 194.36, 11.4328, 11.4328, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000016', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000017', '7890701700179', 'BV-00017', 'N', 'P', 'PREGO COM CABECA 4,0X40MM', 'PREGO COM CABECA 4,0X40MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 17.273, 0.338, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R09-P03', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000017', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000017', '9101', 'F000017');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000017', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 49, 859.15, 17.5336, 49, 859.15, 17.5336, 17.5336, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000017', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000017', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 192.87, 17.5336, 11, 192.87, 17.5336, 17.5336, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000017', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000018', '7890701800183', 'BV-00018', 'N', 'P', 'PREGO COM CABECA 4,5X50MM', 'PREGO COM CABECA 4,5X50MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 7.592, 0.214, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R01-P04', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000018', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000018', '9101', 'F000018');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000018', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 774.73, 19.8648, 39, 774.73, 19.8648, 19.8648, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000018', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000018', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 635.67, 19.8648, 32, 635.67, 19.8648, 19.8648, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000018', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000019', '7890701900197', 'BV-00019', 'N', 'P', 'PREGO COM CABECA 5,0X60MM', 'PREGO COM CABECA 5,0X60MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 3.432, 0.346, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R02-P05', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000019', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000019', '9101', 'F000019');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000019', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 24, 467.08, 19.4618, 24, 467.08, 19.4618, 19.4618, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000019', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000019', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 506.01, 19.4618, 26, 506.01, 19.4618, 19.4618, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000019', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000020', '7890702000209', 'BV-00020', 'N', 'P', 'PREGO COM CABECA 6,0X70MM', 'PREGO COM CABECA 6,0X70MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 8.811, 0.235, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R03-P01', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000020', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000020', '9101', 'F000020');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000020', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 56, 1944.32, 34.72, 56, 1944.32, 34.72, 34.72, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000020', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000020', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 555.52, 34.72, 16, 555.52, 34.72, 34.72, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000020', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000021', '7890702100213', 'BV-00021', 'N', 'P', 'BUCHA DE NYLON 3,5X25MM', 'BUCHA DE NYLON 3,5X25MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 23.997, 0.303, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R04-P02', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000021', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000021', '9101', 'F000021');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000021', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 84, 869.74, 10.354, 84, 869.74, 10.354, 10.354, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000021', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000021', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 113.89, 10.354, 11, 113.89, 10.354, 10.354, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000021', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000022', '7890702200227', 'BV-00022', 'N', 'P', 'BUCHA DE NYLON 4,0X40MM', 'BUCHA DE NYLON 4,0X40MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 13.687, 0.138, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R05-P03', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000022', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000022', '9101', 'F000022');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000022', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 635.45, 16.2936, 39, 635.45, 16.2936, 16.2936, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000022', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000022', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 228.11, 16.2936, 14, 228.11, 16.2936, 16.2936, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000022', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000023', '7890702300231', 'BV-00023', 'N', 'P', 'BUCHA DE NYLON 4,5X50MM', 'BUCHA DE NYLON 4,5X50MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 10.229, 0.48, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R06-P04', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000023', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000023', '9101', 'F000023');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000023', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 51, 1024.17, 20.0818, 51, 1024.17, 20.0818, 20.0818, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000023', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000023', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 642.62, 20.0818, 32, 642.62, 20.0818, 20.0818, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000023', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000024', '7890702400245', 'BV-00024', 'N', 'P', 'BUCHA DE NYLON 5,0X60MM', 'BUCHA DE NYLON 5,0X60MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 22.14, 0.465, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R07-P05', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000024', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000024', '9101', 'F000024');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000024', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 113, 2237.72, 19.8028, 113, 2237.72, 19.8028, 19.8028, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000024', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000024', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 415.86, 19.8028, 21, 415.86, 19.8028, 19.8028, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000024', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000025', '7890702500259', 'BV-00025', 'N', 'P', 'BUCHA DE NYLON 6,0X70MM', 'BUCHA DE NYLON 6,0X70MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 7.152, 0.293, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R08-P01', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000025', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000025', '9101', 'F000025');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000025', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 98, 2565.29, 26.1764, 98, 2565.29, 26.1764, 26.1764, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000025', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000025', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 549.7, 26.1764, 21, 549.7, 26.1764, 26.1764, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000025', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000026', '7890702600263', 'BV-00026', 'N', 'P', 'ARRUELA LISA 3,5X25MM', 'ARRUELA LISA 3,5X25MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 5.314, 0.294, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R09-P02', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000026', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000026', '9101', 'F000026');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000026', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 67, 661.32, 9.8704, 67, 661.32, 9.8704, 9.8704, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000026', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000026', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 108.57, 9.8704, 11, 108.57, 9.8704, 9.8704, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000026', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000027', '7890702700277', 'BV-00027', 'N', 'P', 'ARRUELA LISA 4,0X40MM', 'ARRUELA LISA 4,0X40MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 24.745, 0.098, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R01-P03', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000027', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000027', '9101', 'F000027');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000027', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 88, 1178.5, 13.392, 88, 1178.5, 13.392, 13.392, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000027', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000027', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 374.98, 13.392, 28, 374.98, 13.392, 13.392, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000027', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000028', '7890702800281', 'BV-00028', 'N', 'P', 'ARRUELA LISA 4,5X50MM', 'ARRUELA LISA 4,5X50MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 0.374, 0.3, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R02-P04', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000028', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000028', '9101', 'F000028');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000028', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 51, 982.43, 19.2634, 51, 982.43, 19.2634, 19.2634, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000028', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000028', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 154.11, 19.2634, 8, 154.11, 19.2634, 19.2634, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000028', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000029', '7890702900295', 'BV-00029', 'N', 'P', 'ARRUELA LISA 5,0X60MM', 'ARRUELA LISA 5,0X60MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 17.948, 0.176, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R03-P05', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000029', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000029', '9101', 'F000029');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000029', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 646.38, 22.289, 29, 646.38, 22.289, 22.289, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000029', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000029', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 133.73, 22.289, 6, 133.73, 22.289, 22.289, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000029', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000030', '7890703000307', 'BV-00030', 'N', 'P', 'ARRUELA LISA 6,0X70MM', 'ARRUELA LISA 6,0X70MM - FIXADORES', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 24.693, 0.468, 1, 3, '01', '102', '53', '73181500', 0.65, '01', '0001', 1, '', '9101', 'R04-P01', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000030', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000030', '9101', 'F000030');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000030', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 88, 2061.28, 23.4236, 88, 2061.28, 23.4236, 23.4236, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000030', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000030', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 20, 468.47, 23.4236, 20, 468.47, 23.4236, 23.4236, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000030', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000031', '7890703100311', 'BV-00031', 'N', 'P', 'FECHADURA EXTERNA PEQUENO', 'FECHADURA EXTERNA PEQUENO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 2.138, 0.206, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R05-P02', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000031', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000031', '9101', 'F000031');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000031', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 254.67, 42.4452, 6, 254.67, 42.4452, 42.4452, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000031', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000031', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 1358.25, 42.4452, 32, 1358.25, 42.4452, 42.4452, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000031', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000032', '7890703200325', 'BV-00032', 'N', 'P', 'FECHADURA EXTERNA MEDIO', 'FECHADURA EXTERNA MEDIO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 2.507, 0.033, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R06-P03', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000032', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000032', '9101', 'F000032');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000032', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 104, 6570.51, 63.178, 104, 6570.51, 63.178, 63.178, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000032', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000032', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 1326.74, 63.178, 21, 1326.74, 63.178, 63.178, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000032', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000033', '7890703300339', 'BV-00033', 'N', 'P', 'FECHADURA EXTERNA GRANDE', 'FECHADURA EXTERNA GRANDE - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 23.865, 0.392, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R07-P04', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000033', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000033', '9101', 'F000033');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000033', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 94, 6517.45, 69.3346, 94, 6517.45, 69.3346, 69.3346, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000033', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000033', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 2496.05, 69.3346, 36, 2496.05, 69.3346, 69.3346, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000033', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000034', '7890703400343', 'BV-00034', 'N', 'P', 'FECHADURA INTERNA PEQUENO', 'FECHADURA INTERNA PEQUENO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 21.355, 0.203, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R08-P05', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000034', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000034', '9101', 'F000034');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000034', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 110, 3894.22, 35.402, 110, 3894.22, 35.402, 35.402, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000034', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000034', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 70.8, 35.402, 2, 70.8, 35.402, 35.402, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000034', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000035', '7890703500357', 'BV-00035', 'N', 'P', 'FECHADURA INTERNA MEDIO', 'FECHADURA INTERNA MEDIO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 8.887, 0.434, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R09-P01', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000035', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000035', '9101', 'F000035');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000035', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 69, 4166.34, 60.3818, 69, 4166.34, 60.3818, 60.3818, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000035', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000035', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 784.96, 60.3818, 13, 784.96, 60.3818, 60.3818, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000035', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000036', '7890703600361', 'BV-00036', 'N', 'P', 'FECHADURA INTERNA GRANDE', 'FECHADURA INTERNA GRANDE - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 22.375, 0.046, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R01-P02', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000036', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000036', '9101', 'F000036');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000036', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 109, 6611.35, 60.6546, 109, 6611.35, 60.6546, 60.6546, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000036', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000036', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 9, 545.89, 60.6546, 9, 545.89, 60.6546, 60.6546, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000036', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000037', '7890703700375', 'BV-00037', 'N', 'P', 'CADEADO LATAO PEQUENO', 'CADEADO LATAO PEQUENO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 8.615, 0.026, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R02-P03', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000037', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000037', '9101', 'F000037');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000037', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 85, 3658.43, 43.0404, 85, 3658.43, 43.0404, 43.0404, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000037', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000037', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 1291.21, 43.0404, 30, 1291.21, 43.0404, 43.0404, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000037', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000038', '7890703800389', 'BV-00038', 'N', 'P', 'CADEADO LATAO MEDIO', 'CADEADO LATAO MEDIO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 6.797, 0.374, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R03-P04', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000038', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000038', '9101', 'F000038');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000038', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 99, 4990.19, 50.406, 99, 4990.19, 50.406, 50.406, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000038', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000038', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 4, 201.62, 50.406, 4, 201.62, 50.406, 50.406, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000038', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000039', '7890703900393', 'BV-00039', 'N', 'P', 'CADEADO LATAO GRANDE', 'CADEADO LATAO GRANDE - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 8.437, 0.226, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R04-P05', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000039', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000039', '9101', 'F000039');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000039', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 44, 2801.38, 63.6678, 44, 2801.38, 63.6678, 63.6678, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000039', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000039', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 34, 2164.71, 63.6678, 34, 2164.71, 63.6678, 63.6678, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000039', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000040', '7890704000405', 'BV-00040', 'N', 'P', 'DOBRADICA CROMADA PEQUENO', 'DOBRADICA CROMADA PEQUENO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 16.964, 0.082, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R05-P01', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000040', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000040', '9101', 'F000040');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000040', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 64, 3153.37, 49.2714, 64, 3153.37, 49.2714, 49.2714, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000040', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000040', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 1231.79, 49.2714, 25, 1231.79, 49.2714, 49.2714, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000040', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000041', '7890704100419', 'BV-00041', 'N', 'P', 'DOBRADICA CROMADA MEDIO', 'DOBRADICA CROMADA MEDIO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 3.244, 0.195, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R06-P02', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000041', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000041', '9101', 'F000041');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000041', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 77, 4765.88, 61.8946, 77, 4765.88, 61.8946, 61.8946, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000041', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000041', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 40, 2475.78, 61.8946, 40, 2475.78, 61.8946, 61.8946, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000041', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000042', '7890704200423', 'BV-00042', 'N', 'P', 'DOBRADICA CROMADA GRANDE', 'DOBRADICA CROMADA GRANDE - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 23.695, 0.208, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R07-P03', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000042', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000042', '9101', 'F000042');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000042', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 106, 7581.46, 71.5232, 106, 7581.46, 71.5232, 71.5232, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000042', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000042', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 786.76, 71.5232, 11, 786.76, 71.5232, 71.5232, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000042', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000043', '7890704300437', 'BV-00043', 'N', 'P', 'PUXADOR ALUMINIO PEQUENO', 'PUXADOR ALUMINIO PEQUENO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 15.108, 0.217, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R08-P04', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000043', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000043', '9101', 'F000043');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000043', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 946.81, 35.0672, 27, 946.81, 35.0672, 35.0672, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000043', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000043', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 631.21, 35.0672, 18, 631.21, 35.0672, 35.0672, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000043', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000044', '7890704400441', 'BV-00044', 'N', 'P', 'PUXADOR ALUMINIO MEDIO', 'PUXADOR ALUMINIO MEDIO - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 5.696, 0.11, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R09-P05', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000044', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000044', '9101', 'F000044');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000044', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 81, 4516.79, 55.7628, 81, 4516.79, 55.7628, 55.7628, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000044', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000044', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 334.58, 55.7628, 6, 334.58, 55.7628, 55.7628, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000044', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000045', '7890704500455', 'BV-00045', 'N', 'P', 'PUXADOR ALUMINIO GRANDE', 'PUXADOR ALUMINIO GRANDE - FECHADURAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 20.676, 0.101, 1, 3, '01', '102', '53', '83014000', 0.65, '01', '0001', 1, '', '9101', 'R01-P01', 'FORTEX', '', 'FERRAGENS', 'FECHADURAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000045', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000045', '9101', 'F000045');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000045', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 2451.37, 66.2532, 37, 2451.37, 66.2532, 66.2532, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000045', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000045', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 1722.58, 66.2532, 26, 1722.58, 66.2532, 66.2532, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000045', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000046', '7890704600469', 'BV-00046', 'N', 'P', 'TUBO PVC SOLDAVEL 20MM', 'TUBO PVC SOLDAVEL 20MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 12.199, 0.479, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R02-P02', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000046', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000046', '9102', 'F000046');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000046', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 71, 309.9, 4.3648, 71, 309.9, 4.3648, 4.3648, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000046', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000046', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 161.5, 4.3648, 37, 161.5, 4.3648, 4.3648, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000046', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000047', '7890704700473', 'BV-00047', 'N', 'P', 'TUBO PVC SOLDAVEL 25MM', 'TUBO PVC SOLDAVEL 25MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 13.337, 0.433, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R03-P03', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000047', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000047', '9102', 'F000047');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000047', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 214.4, 6.1256, 35, 214.4, 6.1256, 6.1256, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000047', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000047', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 67.38, 6.1256, 11, 67.38, 6.1256, 6.1256, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000047', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000048', '7890704800487', 'BV-00048', 'N', 'P', 'TUBO PVC SOLDAVEL 32MM', 'TUBO PVC SOLDAVEL 32MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 0.805, 0.251, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R04-P04', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000048', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000048', '9102', 'F000048');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000048', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 3, 26.36, 8.7854, 3, 26.36, 8.7854, 8.7854, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000048', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000048', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 289.92, 8.7854, 33, 289.92, 8.7854, 8.7854, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000048', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000049', '7890704900491', 'BV-00049', 'N', 'P', 'TUBO PVC SOLDAVEL 40MM', 'TUBO PVC SOLDAVEL 40MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 1.486, 0.279, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R05-P05', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000049', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000049', '9102', 'F000049');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000049', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 180.32, 8.1964, 22, 180.32, 8.1964, 8.1964, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000049', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000049', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 90.16, 8.1964, 11, 90.16, 8.1964, 8.1964, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000049', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000050', '7890705000503', 'BV-00050', 'N', 'P', 'TUBO PVC SOLDAVEL 50MM', 'TUBO PVC SOLDAVEL 50MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 16.765, 0.473, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R06-P01', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000050', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000050', '9102', 'F000050');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000050', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 83, 918.05, 11.0608, 83, 918.05, 11.0608, 11.0608, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000050', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000050', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 176.97, 11.0608, 16, 176.97, 11.0608, 11.0608, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000050', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000051', '7890705100517', 'BV-00051', 'N', 'P', 'JOELHO 90 PVC 20MM', 'JOELHO 90 PVC 20MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 13.47, 0.194, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R07-P02', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000051', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000051', '9102', 'F000051');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000051', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 55.31, 5.0282, 11, 55.31, 5.0282, 5.0282, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000051', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000051', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 175.99, 5.0282, 35, 175.99, 5.0282, 5.0282, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000051', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000052', '7890705200521', 'BV-00052', 'N', 'P', 'JOELHO 90 PVC 25MM', 'JOELHO 90 PVC 25MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 6.424, 0.391, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R08-P03', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000052', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000052', '9102', 'F000052');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000052', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 94, 626.51, 6.665, 94, 626.51, 6.665, 6.665, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000052', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000052', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 4, 26.66, 6.665, 4, 26.66, 6.665, 6.665, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000052', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000053', '7890705300535', 'BV-00053', 'N', 'P', 'JOELHO 90 PVC 32MM', 'JOELHO 90 PVC 32MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 8.217, 0.339, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R09-P04', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000053', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000053', '9102', 'F000053');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000053', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 232.83, 7.0556, 33, 232.83, 7.0556, 7.0556, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000053', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000053', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 34, 239.89, 7.0556, 34, 239.89, 7.0556, 7.0556, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000053', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000054', '7890705400549', 'BV-00054', 'N', 'P', 'JOELHO 90 PVC 40MM', 'JOELHO 90 PVC 40MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 9.564, 0.209, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R01-P05', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000054', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000054', '9102', 'F000054');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000054', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 96, 1082.67, 11.2778, 96, 1082.67, 11.2778, 11.2778, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000054', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000054', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 1, 11.28, 11.2778, 1, 11.28, 11.2778, 11.2778, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000054', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000055', '7890705500553', 'BV-00055', 'N', 'P', 'JOELHO 90 PVC 50MM', 'JOELHO 90 PVC 50MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 6.587, 0.157, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R02-P01', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000055', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000055', '9102', 'F000055');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000055', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 381.95, 10.323, 37, 381.95, 10.323, 10.323, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000055', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000055', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 371.63, 10.323, 36, 371.63, 10.323, 10.323, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000055', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000056', '7890705600567', 'BV-00056', 'N', 'P', 'TE SOLDAVEL PVC 20MM', 'TE SOLDAVEL PVC 20MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 17.617, 0.233, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R03-P02', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000056', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000056', '9102', 'F000056');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000056', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 59, 234.48, 3.9742, 59, 234.48, 3.9742, 3.9742, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000056', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000056', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 59.61, 3.9742, 15, 59.61, 3.9742, 3.9742, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000056', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000057', '7890705700571', 'BV-00057', 'N', 'P', 'TE SOLDAVEL PVC 25MM', 'TE SOLDAVEL PVC 25MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 6.186, 0.011, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R04-P03', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000057', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000057', '9102', 'F000057');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000057', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 116, 658.07, 5.673, 116, 658.07, 5.673, 5.673, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000057', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000057', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 4, 22.69, 5.673, 4, 22.69, 5.673, 5.673, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000057', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000058', '7890705800585', 'BV-00058', 'N', 'P', 'TE SOLDAVEL PVC 32MM', 'TE SOLDAVEL PVC 32MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 7.675, 0.323, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R05-P04', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000058', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000058', '9102', 'F000058');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000058', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 203.48, 6.7828, 30, 203.48, 6.7828, 6.7828, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000058', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000058', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 189.92, 6.7828, 28, 189.92, 6.7828, 6.7828, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000058', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000059', '7890705900599', 'BV-00059', 'N', 'P', 'TE SOLDAVEL PVC 40MM', 'TE SOLDAVEL PVC 40MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 13.987, 0.421, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R06-P05', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000059', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000059', '9102', 'F000059');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000059', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 38, 338.79, 8.9156, 38, 338.79, 8.9156, 8.9156, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000059', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000059', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 187.23, 8.9156, 21, 187.23, 8.9156, 8.9156, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000059', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000060', '7890706000601', 'BV-00060', 'N', 'P', 'TE SOLDAVEL PVC 50MM', 'TE SOLDAVEL PVC 50MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 22.041, 0.307, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R07-P01', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000060', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000060', '9102', 'F000060');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000060', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 57, 550.95, 9.6658, 57, 550.95, 9.6658, 9.6658, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000060', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000060', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 106.32, 9.6658, 11, 106.32, 9.6658, 9.6658, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000060', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000061', '7890706100615', 'BV-00061', 'N', 'P', 'LUVA SOLDAVEL PVC 20MM', 'LUVA SOLDAVEL PVC 20MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 2.726, 0.263, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R08-P02', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000061', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000061', '9102', 'F000061');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000061', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 54, 323.42, 5.9892, 54, 323.42, 5.9892, 5.9892, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000061', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000061', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 59.89, 5.9892, 10, 59.89, 5.9892, 5.9892, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000061', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000062', '7890706200629', 'BV-00062', 'N', 'P', 'LUVA SOLDAVEL PVC 25MM', 'LUVA SOLDAVEL PVC 25MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 5.623, 0.447, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R09-P03', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000062', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000062', '9102', 'F000062');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000062', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 108, 786.78, 7.285, 108, 786.78, 7.285, 7.285, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000062', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000062', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 51, 7.285, 7, 51, 7.285, 7.285, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000062', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000063', '7890706300633', 'BV-00063', 'N', 'P', 'LUVA SOLDAVEL PVC 32MM', 'LUVA SOLDAVEL PVC 32MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 15.305, 0.308, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R01-P04', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000063', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000063', '9102', 'F000063');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000063', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 114.76, 7.6508, 15, 114.76, 7.6508, 7.6508, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000063', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000063', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 229.52, 7.6508, 30, 229.52, 7.6508, 7.6508, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000063', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000064', '7890706400647', 'BV-00064', 'N', 'P', 'LUVA SOLDAVEL PVC 40MM', 'LUVA SOLDAVEL PVC 40MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 12.656, 0.128, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R02-P05', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000064', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000064', '9102', 'F000064');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000064', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 171.78, 12.2698, 14, 171.78, 12.2698, 12.2698, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000064', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000064', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 478.52, 12.2698, 39, 478.52, 12.2698, 12.2698, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000064', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000065', '7890706500651', 'BV-00065', 'N', 'P', 'LUVA SOLDAVEL PVC 50MM', 'LUVA SOLDAVEL PVC 50MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 10.824, 0.349, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R03-P01', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000065', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000065', '9102', 'F000065');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000065', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 69, 870.57, 12.617, 69, 870.57, 12.617, 12.617, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000065', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000065', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 264.96, 12.617, 21, 264.96, 12.617, 12.617, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000065', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000066', '7890706600665', 'BV-00066', 'N', 'P', 'ADAPTADOR PVC ROSCA 20MM', 'ADAPTADOR PVC ROSCA 20MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 2.356, 0.308, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R04-P02', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000066', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000066', '9102', 'F000066');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000066', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 106, 437.7, 4.1292, 106, 437.7, 4.1292, 4.1292, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000066', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000066', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 90.84, 4.1292, 22, 90.84, 4.1292, 4.1292, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000066', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000067', '7890706700679', 'BV-00067', 'N', 'P', 'ADAPTADOR PVC ROSCA 25MM', 'ADAPTADOR PVC ROSCA 25MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 0.95, 0.345, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R05-P03', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000067', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000067', '9102', 'F000067');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000067', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 101, 571.09, 5.6544, 101, 571.09, 5.6544, 5.6544, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000067', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000067', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 90.47, 5.6544, 16, 90.47, 5.6544, 5.6544, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000067', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000068', '7890706800683', 'BV-00068', 'N', 'P', 'ADAPTADOR PVC ROSCA 32MM', 'ADAPTADOR PVC ROSCA 32MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 24.475, 0.496, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R06-P04', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000068', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000068', '9102', 'F000068');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000068', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 52, 368.5, 7.0866, 52, 368.5, 7.0866, 7.0866, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000068', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000068', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 106.3, 7.0866, 15, 106.3, 7.0866, 7.0866, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000068', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000069', '7890706900697', 'BV-00069', 'N', 'P', 'ADAPTADOR PVC ROSCA 40MM', 'ADAPTADOR PVC ROSCA 40MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 19.432, 0.168, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R07-P05', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000069', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000069', '9102', 'F000069');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000069', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 98.21, 8.184, 12, 98.21, 8.184, 8.184, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000069', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000069', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 180.05, 8.184, 22, 180.05, 8.184, 8.184, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000069', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000070', '7890707000709', 'BV-00070', 'N', 'P', 'ADAPTADOR PVC ROSCA 50MM', 'ADAPTADOR PVC ROSCA 50MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 19.438, 0.04, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R08-P01', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000070', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000070', '9102', 'F000070');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000070', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 24, 250.28, 10.4284, 24, 250.28, 10.4284, 10.4284, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000070', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000070', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 292, 10.4284, 28, 292, 10.4284, 10.4284, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000070', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000071', '7890707100713', 'BV-00071', 'N', 'P', 'REGISTRO DE GAVETA 20MM', 'REGISTRO DE GAVETA 20MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 0.808, 0.239, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R09-P02', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000071', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000071', '9102', 'F000071');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000071', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 101.23, 3.8936, 26, 101.23, 3.8936, 3.8936, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000071', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000071', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 9, 35.04, 3.8936, 9, 35.04, 3.8936, 3.8936, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000071', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000072', '7890707200727', 'BV-00072', 'N', 'P', 'REGISTRO DE GAVETA 25MM', 'REGISTRO DE GAVETA 25MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 0.188, 0.24, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R01-P03', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000072', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000072', '9102', 'F000072');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000072', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 5, 34.88, 6.975, 5, 34.88, 6.975, 6.975, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000072', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000072', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 111.6, 6.975, 16, 111.6, 6.975, 6.975, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000072', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000073', '7890707300731', 'BV-00073', 'N', 'P', 'REGISTRO DE GAVETA 32MM', 'REGISTRO DE GAVETA 32MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 1.914, 0.16, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R02-P04', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000073', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000073', '9102', 'F000073');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000073', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 95.11, 7.316, 13, 95.11, 7.316, 7.316, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000073', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000073', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 9, 65.84, 7.316, 9, 65.84, 7.316, 7.316, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000073', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000074', '7890707400745', 'BV-00074', 'N', 'P', 'REGISTRO DE GAVETA 40MM', 'REGISTRO DE GAVETA 40MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 7.28, 0.16, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R03-P05', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000074', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000074', '9102', 'F000074');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000074', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 40, 495.01, 12.3752, 40, 495.01, 12.3752, 12.3752, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000074', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000074', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 433.13, 12.3752, 35, 433.13, 12.3752, 12.3752, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000074', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000075', '7890707500759', 'BV-00075', 'N', 'P', 'REGISTRO DE GAVETA 50MM', 'REGISTRO DE GAVETA 50MM - TUBOS E CONEXOES', 'PC', 'T', 0, 18, 'N', 0, '000', 1, 10.786, 0.133, 1, 3, '01', '102', '53', '39172300', 0.65, '01', '0002', 1, '', '9102', 'R04-P01', 'HIDROTEC', '', 'HIDRAULICA', 'TUBOS E CONEXOES', 'PC', 'PC', 'PC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000075', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000075', '9102', 'F000075');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000075', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 45, 441.1, 9.8022, 45, 441.1, 9.8022, 9.8022, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000075', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000075', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 156.84, 9.8022, 16, 156.84, 9.8022, 9.8022, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000075', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000076', '7890707600763', 'BV-00076', 'N', 'P', 'TORNEIRA DE PAREDE CROMADO', 'TORNEIRA DE PAREDE CROMADO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 17.753, 0.073, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R05-P02', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000076', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000076', '9102', 'F000076');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000076', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 83, 4937.07, 59.4828, 83, 4937.07, 59.4828, 59.4828, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000076', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000076', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 3, 178.45, 59.4828, 3, 178.45, 59.4828, 59.4828, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000076', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000077', '7890707700777', 'BV-00077', 'N', 'P', 'TORNEIRA DE PAREDE BRANCO', 'TORNEIRA DE PAREDE BRANCO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 11.681, 0.434, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R06-P03', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000077', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000077', '9102', 'F000077');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000077', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 85, 7403.82, 87.1038, 85, 7403.82, 87.1038, 87.1038, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000077', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000077', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 2874.43, 87.1038, 33, 2874.43, 87.1038, 87.1038, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000077', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000078', '7890707800781', 'BV-00078', 'N', 'P', 'TORNEIRA DE MESA CROMADO', 'TORNEIRA DE MESA CROMADO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 5.792, 0.333, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R07-P04', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000078', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000078', '9102', 'F000078');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000078', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 1173.7, 65.2054, 18, 1173.7, 65.2054, 65.2054, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000078', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000078', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 456.44, 65.2054, 7, 456.44, 65.2054, 65.2054, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000078', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000079', '7890707900795', 'BV-00079', 'N', 'P', 'TORNEIRA DE MESA BRANCO', 'TORNEIRA DE MESA BRANCO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 23.841, 0.332, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R08-P05', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000079', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000079', '9102', 'F000079');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000079', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 1454.71, 76.5638, 19, 1454.71, 76.5638, 76.5638, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000079', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000079', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 2450.04, 76.5638, 32, 2450.04, 76.5638, 76.5638, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000079', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000080', '7890708000807', 'BV-00080', 'N', 'P', 'CHUVEIRO ELETRICO CROMADO', 'CHUVEIRO ELETRICO CROMADO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 17.215, 0.166, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R09-P01', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000080', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000080', '9102', 'F000080');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000080', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 42, 2726.65, 64.9202, 42, 2726.65, 64.9202, 64.9202, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000080', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000080', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 1623, 64.9202, 25, 1623, 64.9202, 64.9202, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000080', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000081', '7890708100811', 'BV-00081', 'N', 'P', 'CHUVEIRO ELETRICO BRANCO', 'CHUVEIRO ELETRICO BRANCO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 7.547, 0.441, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R01-P02', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000081', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000081', '9102', 'F000081');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000081', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 61, 4123.89, 67.6048, 61, 4123.89, 67.6048, 67.6048, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000081', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000081', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 946.47, 67.6048, 14, 946.47, 67.6048, 67.6048, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000081', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000082', '7890708200825', 'BV-00082', 'N', 'P', 'SIFAO SANFONADO CROMADO', 'SIFAO SANFONADO CROMADO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 21.17, 0.125, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R02-P03', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000082', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000082', '9102', 'F000082');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000082', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 101, 5064.71, 50.1456, 101, 5064.71, 50.1456, 50.1456, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000082', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000082', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 351.02, 50.1456, 7, 351.02, 50.1456, 50.1456, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000082', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000083', '7890708300839', 'BV-00083', 'N', 'P', 'SIFAO SANFONADO BRANCO', 'SIFAO SANFONADO BRANCO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 15.425, 0.473, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R03-P04', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000083', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000083', '9102', 'F000083');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000083', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 0, 0, 75.3114, 0, 0, 75.3114, 75.3114, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000083', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000083', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 2409.96, 75.3114, 32, 2409.96, 75.3114, 75.3114, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000083', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000084', '7890708400843', 'BV-00084', 'N', 'P', 'ENGATE FLEXIVEL CROMADO', 'ENGATE FLEXIVEL CROMADO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 23.05, 0.24, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R04-P05', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000084', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000084', '9102', 'F000084');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000084', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 46, 2232.83, 48.5398, 46, 2232.83, 48.5398, 48.5398, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000084', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000084', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 23, 1116.42, 48.5398, 23, 1116.42, 48.5398, 48.5398, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000084', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000085', '7890708500857', 'BV-00085', 'N', 'P', 'ENGATE FLEXIVEL BRANCO', 'ENGATE FLEXIVEL BRANCO - METAIS SANITARIOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 3.336, 0.486, 1, 3, '01', '102', '53', '84818019', 0.65, '01', '0002', 1, '', '9102', 'R05-P01', 'HIDROTEC', '', 'HIDRAULICA', 'METAIS SANITARIOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000085', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000085', '9102', 'F000085');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000085', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 79, 6533.93, 82.708, 79, 6533.93, 82.708, 82.708, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000085', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000085', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 1571.45, 82.708, 19, 1571.45, 82.708, 82.708, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000085', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000086', '7890708600861', 'BV-00086', 'N', 'P', 'CABO FLEXIVEL 750V 1,5MM 100M', 'CABO FLEXIVEL 750V 1,5MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 21.57, 0.458, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R06-P02', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000086', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000086', '9103', 'F000086');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000086', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 100, 7572.68, 75.7268, 100, 7572.68, 75.7268, 75.7268, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000086', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000086', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 908.72, 75.7268, 12, 908.72, 75.7268, 75.7268, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000086', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000087', '7890708700875', 'BV-00087', 'N', 'P', 'CABO FLEXIVEL 750V 2,5MM 100M', 'CABO FLEXIVEL 750V 2,5MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 5.698, 0.353, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R07-P03', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000087', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000087', '9103', 'F000087');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000087', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 112, 12472.81, 111.3644, 112, 12472.81, 111.3644, 111.3644, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000087', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000087', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 779.55, 111.3644, 7, 779.55, 111.3644, 111.3644, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000087', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000088', '7890708800889', 'BV-00088', 'N', 'P', 'CABO FLEXIVEL 750V 4,0MM 100M', 'CABO FLEXIVEL 750V 4,0MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 0.913, 0.103, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R08-P04', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000088', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000088', '9103', 'F000088');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000088', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 108, 13777.02, 127.565, 108, 13777.02, 127.565, 127.565, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000088', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000088', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 2678.86, 127.565, 21, 2678.86, 127.565, 127.565, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000088', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000089', '7890708900893', 'BV-00089', 'N', 'P', 'CABO FLEXIVEL 750V 6,0MM 100M', 'CABO FLEXIVEL 750V 6,0MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 14.553, 0.282, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R09-P05', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000089', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000089', '9103', 'F000089');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000089', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 79, 14432.45, 182.6892, 79, 14432.45, 182.6892, 182.6892, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000089', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000089', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 6394.12, 182.6892, 35, 6394.12, 182.6892, 182.6892, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000089', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000090', '7890709000905', 'BV-00090', 'N', 'P', 'FIO SOLIDO 750V 1,5MM 100M', 'FIO SOLIDO 750V 1,5MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 16.158, 0.381, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R01-P01', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000090', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000090', '9103', 'F000090');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000090', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 971.37, 88.3066, 11, 971.37, 88.3066, 88.3066, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000090', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000090', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 2384.28, 88.3066, 27, 2384.28, 88.3066, 88.3066, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000090', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000091', '7890709100919', 'BV-00091', 'N', 'P', 'FIO SOLIDO 750V 2,5MM 100M', 'FIO SOLIDO 750V 2,5MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 7.763, 0.204, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R02-P02', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000091', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000091', '9103', 'F000091');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000091', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 106, 13857.72, 130.7332, 106, 13857.72, 130.7332, 130.7332, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000091', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000091', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 4183.46, 130.7332, 32, 4183.46, 130.7332, 130.7332, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000091', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000092', '7890709200923', 'BV-00092', 'N', 'P', 'FIO SOLIDO 750V 4,0MM 100M', 'FIO SOLIDO 750V 4,0MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 11.353, 0.017, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R03-P03', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000092', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000092', '9103', 'F000092');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000092', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 0, 0, 109.8826, 0, 0, 109.8826, 109.8826, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000092', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000092', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 3955.77, 109.8826, 36, 3955.77, 109.8826, 109.8826, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000092', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000093', '7890709300937', 'BV-00093', 'N', 'P', 'FIO SOLIDO 750V 6,0MM 100M', 'FIO SOLIDO 750V 6,0MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 23.36, 0.111, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R04-P04', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000093', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000093', '9103', 'F000093');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000093', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 56, 11164.91, 199.3734, 56, 11164.91, 199.3734, 199.3734, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000093', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000093', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 2990.6, 199.3734, 15, 2990.6, 199.3734, 199.3734, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000093', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000094', '7890709400941', 'BV-00094', 'N', 'P', 'CABO PP 2 VIAS 1,5MM 100M', 'CABO PP 2 VIAS 1,5MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 16.065, 0.491, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R05-P05', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000094', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000094', '9103', 'F000094');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000094', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 83, 6492.19, 78.2192, 83, 6492.19, 78.2192, 78.2192, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000094', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000094', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 1407.95, 78.2192, 18, 1407.95, 78.2192, 78.2192, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000094', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000095', '7890709500955', 'BV-00095', 'N', 'P', 'CABO PP 2 VIAS 2,5MM 100M', 'CABO PP 2 VIAS 2,5MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 16.528, 0.056, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R06-P01', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000095', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000095', '9103', 'F000095');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000095', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 23, 2627.83, 114.2536, 23, 2627.83, 114.2536, 114.2536, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000095', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000095', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 9, 1028.28, 114.2536, 9, 1028.28, 114.2536, 114.2536, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000095', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000096', '7890709600969', 'BV-00096', 'N', 'P', 'CABO PP 2 VIAS 4,0MM 100M', 'CABO PP 2 VIAS 4,0MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 7.106, 0.26, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R07-P02', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000096', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000096', '9103', 'F000096');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000096', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 2341.26, 130.0698, 18, 2341.26, 130.0698, 130.0698, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000096', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000096', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 2471.33, 130.0698, 19, 2471.33, 130.0698, 130.0698, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000096', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000097', '7890709700973', 'BV-00097', 'S', 'P', 'CABO PP 2 VIAS 6,0MM 100M', 'CABO PP 2 VIAS 6,0MM 100M - FIOS E CABOS', 'RL', 'F', 0, 18, 'N', 0, '060', 1, 10.1, 0.19, 1, 3, '01', '500', '53', '85444900', 0.65, '01', '0003', 1, '', '9103', 'R08-P03', 'ELETROLUZ', '', 'ELETRICA', 'FIOS E CABOS', 'RL', 'RL', 'RL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000097', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000097', '9103', 'F000097');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000097', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 46, 7784.25, 169.2228, 46, 7784.25, 169.2228, 169.2228, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000097', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000097', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 1184.56, 169.2228, 7, 1184.56, 169.2228, 169.2228, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000097', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000098', '7890709800987', 'BV-00098', 'N', 'P', 'INTERRUPTOR SIMPLES BRANCO', 'INTERRUPTOR SIMPLES BRANCO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 10.011, 0.153, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R09-P04', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000098', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000098', '9103', 'F000098');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000098', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 95.14, 6.3426, 15, 95.14, 6.3426, 6.3426, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000098', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000098', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 221.99, 6.3426, 35, 221.99, 6.3426, 6.3426, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000098', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000099', '7890709900991', 'BV-00099', 'N', 'P', 'INTERRUPTOR SIMPLES CINZA', 'INTERRUPTOR SIMPLES CINZA - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 2.269, 0.393, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R01-P05', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000099', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000099', '9103', 'F000099');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000099', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 376.67, 11.4142, 33, 376.67, 11.4142, 11.4142, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000099', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000099', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 194.04, 11.4142, 17, 194.04, 11.4142, 11.4142, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000099', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000100', '7890710001007', 'BV-00100', 'N', 'P', 'INTERRUPTOR SIMPLES PRETO', 'INTERRUPTOR SIMPLES PRETO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 20.673, 0.33, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R02-P01', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000100', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000100', '9103', 'F000100');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000100', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 64, 706.7, 11.0422, 64, 706.7, 11.0422, 11.0422, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000100', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000100', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 309.18, 11.0422, 28, 309.18, 11.0422, 11.0422, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000100', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000101', '7890710101011', 'BV-00101', 'N', 'P', 'TOMADA 2P+T 10A BRANCO', 'TOMADA 2P+T 10A BRANCO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 10.092, 0.26, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R03-P02', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000101', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000101', '9103', 'F000101');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000101', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 102, 968.2, 9.4922, 102, 968.2, 9.4922, 9.4922, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000101', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000101', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 104.41, 9.4922, 11, 104.41, 9.4922, 9.4922, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000101', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000102', '7890710201025', 'BV-00102', 'N', 'P', 'TOMADA 2P+T 10A CINZA', 'TOMADA 2P+T 10A CINZA - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 7.807, 0.087, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R04-P03', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000102', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000102', '9103', 'F000102');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000102', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 111, 1131.4, 10.1928, 111, 1131.4, 10.1928, 10.1928, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000102', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000102', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 112.12, 10.1928, 11, 112.12, 10.1928, 10.1928, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000102', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000103', '7890710301039', 'BV-00103', 'N', 'P', 'TOMADA 2P+T 10A PRETO', 'TOMADA 2P+T 10A PRETO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 12.577, 0.13, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R05-P04', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000103', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000103', '9103', 'F000103');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000103', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 112, 1385.33, 12.369, 112, 1385.33, 12.369, 12.369, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000103', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000103', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 309.23, 12.369, 25, 309.23, 12.369, 12.369, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000103', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000104', '7890710401043', 'BV-00104', 'N', 'P', 'TOMADA 2P+T 20A BRANCO', 'TOMADA 2P+T 20A BRANCO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 19.59, 0.096, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R06-P05', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000104', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000104', '9103', 'F000104');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000104', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 23, 190.8, 8.2956, 23, 190.8, 8.2956, 8.2956, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000104', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000104', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 240.57, 8.2956, 29, 240.57, 8.2956, 8.2956, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000104', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000105', '7890710501057', 'BV-00105', 'N', 'P', 'TOMADA 2P+T 20A CINZA', 'TOMADA 2P+T 20A CINZA - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 15.364, 0.438, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R07-P01', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000105', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000105', '9103', 'F000105');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000105', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 157.58, 8.7544, 18, 157.58, 8.7544, 8.7544, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000105', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000105', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 87.54, 8.7544, 10, 87.54, 8.7544, 8.7544, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000105', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000106', '7890710601061', 'BV-00106', 'N', 'P', 'TOMADA 2P+T 20A PRETO', 'TOMADA 2P+T 20A PRETO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 10.202, 0.44, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R08-P02', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000106', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000106', '9103', 'F000106');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000106', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 50, 602.64, 12.0528, 50, 602.64, 12.0528, 12.0528, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000106', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000106', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 421.85, 12.0528, 35, 421.85, 12.0528, 12.0528, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000106', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000107', '7890710701075', 'BV-00107', 'N', 'P', 'DISJUNTOR DIN BRANCO', 'DISJUNTOR DIN BRANCO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 1.648, 0.113, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R09-P03', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000107', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000107', '9103', 'F000107');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000107', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 103, 736.94, 7.1548, 103, 736.94, 7.1548, 7.1548, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000107', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000107', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 228.95, 7.1548, 32, 228.95, 7.1548, 7.1548, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000107', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000108', '7890710801089', 'BV-00108', 'N', 'P', 'DISJUNTOR DIN CINZA', 'DISJUNTOR DIN CINZA - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 23.125, 0.195, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R01-P04', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000108', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000108', '9103', 'F000108');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000108', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 56.25, 9.3744, 6, 56.25, 9.3744, 9.3744, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000108', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000108', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 121.87, 9.3744, 13, 121.87, 9.3744, 9.3744, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000108', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000109', '7890710901093', 'BV-00109', 'N', 'P', 'DISJUNTOR DIN PRETO', 'DISJUNTOR DIN PRETO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 4.23, 0.153, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R02-P05', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000109', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000109', '9103', 'F000109');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000109', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 4, 63.79, 15.9464, 4, 63.79, 15.9464, 15.9464, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000109', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000109', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 31, 494.34, 15.9464, 31, 494.34, 15.9464, 15.9464, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000109', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000110', '7890711001105', 'BV-00110', 'N', 'P', 'LAMPADA LED BRANCO', 'LAMPADA LED BRANCO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 2.521, 0.275, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R03-P01', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000110', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000110', '9103', 'F000110');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000110', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 63, 601.52, 9.548, 63, 601.52, 9.548, 9.548, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000110', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000110', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 57.29, 9.548, 6, 57.29, 9.548, 9.548, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000110', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000111', '7890711101119', 'BV-00111', 'N', 'P', 'LAMPADA LED CINZA', 'LAMPADA LED CINZA - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 13.748, 0.359, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R04-P02', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000111', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000111', '9103', 'F000111');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000111', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 73.62, 12.2698, 6, 73.62, 12.2698, 12.2698, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000111', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000111', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 98.16, 12.2698, 8, 98.16, 12.2698, 12.2698, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000111', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000112', '7890711201123', 'BV-00112', 'N', 'P', 'LAMPADA LED PRETO', 'LAMPADA LED PRETO - INTERRUPTORES E TOMADAS', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 2.562, 0.413, 1, 3, '01', '500', '53', '85365090', 0.65, '01', '0003', 1, '', '9103', 'R05-P03', 'ELETROLUZ', '', 'ELETRICA', 'INTERRUPTORES E TOMADAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000112', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000112', '9103', 'F000112');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000112', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 74, 962.1, 13.0014, 74, 962.1, 13.0014, 13.0014, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000112', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000112', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 234.03, 13.0014, 18, 234.03, 13.0014, 13.0014, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000112', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000113', '7890711301137', 'BV-00113', 'N', 'P', 'TINTA ACRILICA FOSCA BRANCO NEVE 3,6L', 'TINTA ACRILICA FOSCA BRANCO NEVE 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 18.334, 0.225, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R06-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000113', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000113', '9104', 'F000113');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000113', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 79, 4135.87, 52.3528, 79, 4135.87, 52.3528, 52.3528, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000113', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000113', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 23, 1204.11, 52.3528, 23, 1204.11, 52.3528, 52.3528, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000113', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000114', '7890711401141', 'BV-00114', 'N', 'P', 'TINTA ACRILICA FOSCA PALHA 3,6L', 'TINTA ACRILICA FOSCA PALHA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 15.868, 0.18, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R07-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000114', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000114', '9104', 'F000114');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000114', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 62, 4657.01, 75.113, 62, 4657.01, 75.113, 75.113, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000114', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000114', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 2253.39, 75.113, 30, 2253.39, 75.113, 75.113, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000114', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000115', '7890711501155', 'BV-00115', 'N', 'P', 'TINTA ACRILICA FOSCA CINZA 3,6L', 'TINTA ACRILICA FOSCA CINZA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 2.781, 0.013, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R08-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000115', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000115', '9104', 'F000115');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000115', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 62, 6886.53, 111.073, 62, 6886.53, 111.073, 111.073, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000115', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000115', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 3221.12, 111.073, 29, 3221.12, 111.073, 111.073, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000115', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000116', '7890711601169', 'BV-00116', 'N', 'P', 'TINTA ACRILICA FOSCA AZUL 3,6L', 'TINTA ACRILICA FOSCA AZUL 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 15.296, 0.217, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R09-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000116', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000116', '9104', 'F000116');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000116', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 57, 6861.26, 120.373, 57, 6861.26, 120.373, 120.373, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000116', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000116', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 3611.19, 120.373, 30, 3611.19, 120.373, 120.373, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000116', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000117', '7890711701173', 'BV-00117', 'N', 'P', 'TINTA ACRILICA SEMIBRILHO BRANCO NEVE 3,6L', 'TINTA ACRILICA SEMIBRILHO BRANCO NEVE 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 17.627, 0.18, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R01-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000117', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000117', '9104', 'F000117');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000117', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 116, 5718.36, 49.2962, 116, 5718.36, 49.2962, 49.2962, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000117', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000117', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 295.78, 49.2962, 6, 295.78, 49.2962, 49.2962, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000117', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000118', '7890711801187', 'BV-00118', 'N', 'P', 'TINTA ACRILICA SEMIBRILHO PALHA 3,6L', 'TINTA ACRILICA SEMIBRILHO PALHA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 5.849, 0.203, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R02-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000118', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000118', '9104', 'F000118');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000118', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 85, 8060.99, 94.8352, 85, 8060.99, 94.8352, 94.8352, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000118', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000118', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 0, 0, 94.8352, 0, 0, 94.8352, 94.8352, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000118', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000119', '7890711901191', 'BV-00119', 'N', 'P', 'TINTA ACRILICA SEMIBRILHO CINZA 3,6L', 'TINTA ACRILICA SEMIBRILHO CINZA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 3.573, 0.015, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R03-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000119', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000119', '9104', 'F000119');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000119', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 53, 6729.73, 126.976, 53, 6729.73, 126.976, 126.976, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000119', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000119', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 9, 1142.78, 126.976, 9, 1142.78, 126.976, 126.976, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000119', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000120', '7890712001203', 'BV-00120', 'N', 'P', 'TINTA ACRILICA SEMIBRILHO AZUL 3,6L', 'TINTA ACRILICA SEMIBRILHO AZUL 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 16.704, 0.092, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R04-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000120', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000120', '9104', 'F000120');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000120', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 88, 9978.48, 113.3918, 88, 9978.48, 113.3918, 113.3918, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000120', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000120', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 0, 0, 113.3918, 0, 0, 113.3918, 113.3918, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000120', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000121', '7890712101217', 'BV-00121', 'N', 'P', 'TINTA ESMALTE SINTETICO BRANCO NEVE 3,6L', 'TINTA ESMALTE SINTETICO BRANCO NEVE 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 18.296, 0.055, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R05-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000121', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000121', '9104', 'F000121');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000121', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 632.55, 48.6576, 13, 632.55, 48.6576, 48.6576, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000121', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000121', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 389.26, 48.6576, 8, 389.26, 48.6576, 48.6576, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000121', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000122', '7890712201221', 'BV-00122', 'N', 'P', 'TINTA ESMALTE SINTETICO PALHA 3,6L', 'TINTA ESMALTE SINTETICO PALHA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 4.378, 0.065, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R06-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000122', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000122', '9104', 'F000122');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000122', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 96, 8043.53, 83.7868, 96, 8043.53, 83.7868, 83.7868, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000122', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000122', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 3267.69, 83.7868, 39, 3267.69, 83.7868, 83.7868, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000122', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000123', '7890712301235', 'BV-00123', 'N', 'P', 'TINTA ESMALTE SINTETICO CINZA 3,6L', 'TINTA ESMALTE SINTETICO CINZA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 3.601, 0.095, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R07-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000123', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000123', '9104', 'F000123');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000123', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 4372.12, 124.9176, 35, 4372.12, 124.9176, 124.9176, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000123', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000123', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 2748.19, 124.9176, 22, 2748.19, 124.9176, 124.9176, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000123', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000124', '7890712401249', 'BV-00124', 'N', 'P', 'TINTA ESMALTE SINTETICO AZUL 3,6L', 'TINTA ESMALTE SINTETICO AZUL 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 12.133, 0.325, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R08-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000124', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000124', '9104', 'F000124');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000124', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 78, 10946.29, 140.337, 78, 10946.29, 140.337, 140.337, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000124', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000124', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 1684.04, 140.337, 12, 1684.04, 140.337, 140.337, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000124', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000125', '7890712501253', 'BV-00125', 'N', 'P', 'SELADOR ACRILICO BRANCO NEVE 3,6L', 'SELADOR ACRILICO BRANCO NEVE 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 14.768, 0.277, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R09-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000125', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000125', '9104', 'F000125');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000125', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 1343.04, 70.6862, 19, 1343.04, 70.6862, 70.6862, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000125', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000125', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 2474.02, 70.6862, 35, 2474.02, 70.6862, 70.6862, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000125', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000126', '7890712601267', 'BV-00126', 'N', 'P', 'SELADOR ACRILICO PALHA 3,6L', 'SELADOR ACRILICO PALHA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 4.296, 0.282, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R01-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000126', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000126', '9104', 'F000126');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000126', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 115, 10568.8, 91.9026, 115, 10568.8, 91.9026, 91.9026, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000126', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000126', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 2665.18, 91.9026, 29, 2665.18, 91.9026, 91.9026, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000126', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000127', '7890712701271', 'BV-00127', 'N', 'P', 'SELADOR ACRILICO CINZA 3,6L', 'SELADOR ACRILICO CINZA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 23.093, 0.237, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R02-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000127', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000127', '9104', 'F000127');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000127', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 1389.67, 99.262, 14, 1389.67, 99.262, 99.262, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000127', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000127', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 38, 3771.96, 99.262, 38, 3771.96, 99.262, 99.262, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000127', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000128', '7890712801285', 'BV-00128', 'N', 'P', 'SELADOR ACRILICO AZUL 3,6L', 'SELADOR ACRILICO AZUL 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 23.399, 0.118, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R03-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000128', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000128', '9104', 'F000128');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000128', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 2244.81, 132.0476, 17, 2244.81, 132.0476, 132.0476, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000128', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000128', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 34, 4489.62, 132.0476, 34, 4489.62, 132.0476, 132.0476, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000128', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000129', '7890712901299', 'BV-00129', 'N', 'P', 'MASSA CORRIDA BRANCO NEVE 3,6L', 'MASSA CORRIDA BRANCO NEVE 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 6.287, 0.342, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R04-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000129', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000129', '9104', 'F000129');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000129', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 63, 3566.57, 56.6122, 63, 3566.57, 56.6122, 56.6122, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000129', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000129', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 1245.47, 56.6122, 22, 1245.47, 56.6122, 56.6122, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000129', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000130', '7890713001301', 'BV-00130', 'N', 'P', 'MASSA CORRIDA PALHA 3,6L', 'MASSA CORRIDA PALHA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 22.032, 0.36, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R05-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000130', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000130', '9104', 'F000130');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000130', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 53, 3588.31, 67.704, 53, 3588.31, 67.704, 67.704, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000130', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000130', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 947.86, 67.704, 14, 947.86, 67.704, 67.704, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000130', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000131', '7890713101315', 'BV-00131', 'N', 'P', 'MASSA CORRIDA CINZA 3,6L', 'MASSA CORRIDA CINZA 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 19.447, 0.166, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R06-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000131', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000131', '9104', 'F000131');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000131', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 107, 11738.86, 109.709, 107, 11738.86, 109.709, 109.709, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000131', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000131', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 3620.4, 109.709, 33, 3620.4, 109.709, 109.709, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000131', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000132', '7890713201329', 'BV-00132', 'N', 'P', 'MASSA CORRIDA AZUL 3,6L', 'MASSA CORRIDA AZUL 3,6L - TINTAS', 'GL', 'F', 0, 18, 'N', 0, '060', 1, 20.74, 0.262, 1, 3, '01', '500', '53', '32091010', 0.65, '01', '0004', 1, '', '9104', 'R07-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'TINTAS', 'GL', 'GL', 'GL');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000132', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000132', '9104', 'F000132');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000132', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 55, 7843.68, 142.6124, 55, 7843.68, 142.6124, 142.6124, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000132', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000132', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 1426.12, 142.6124, 10, 1426.12, 142.6124, 142.6124, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000132', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000133', '7890713301333', 'BV-00133', 'N', 'P', 'ROLO DE LA PEQUENO', 'ROLO DE LA PEQUENO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 19.193, 0.093, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R08-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000133', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000133', '9104', 'F000133');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000133', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 41, 377.49, 9.207, 41, 377.49, 9.207, 9.207, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000133', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000133', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 64.45, 9.207, 7, 64.45, 9.207, 9.207, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000133', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000134', '7890713401347', 'BV-00134', 'N', 'P', 'ROLO DE LA MEDIO', 'ROLO DE LA MEDIO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 22.839, 0.333, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R09-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000134', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000134', '9104', 'F000134');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000134', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 227.66, 13.392, 17, 227.66, 13.392, 13.392, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000134', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000134', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 80.35, 13.392, 6, 80.35, 13.392, 13.392, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000134', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000135', '7890713501351', 'BV-00135', 'N', 'P', 'ROLO DE LA GRANDE', 'ROLO DE LA GRANDE - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 3.795, 0.336, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R01-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000135', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000135', '9104', 'F000135');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000135', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 31, 529.7, 17.0872, 31, 529.7, 17.0872, 17.0872, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000135', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000135', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 427.18, 17.0872, 25, 427.18, 17.0872, 17.0872, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000135', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000136', '7890713601365', 'BV-00136', 'N', 'P', 'PINCEL CERDA GRIS PEQUENO', 'PINCEL CERDA GRIS PEQUENO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 1.309, 0.38, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R02-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000136', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000136', '9104', 'F000136');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000136', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 81, 696.05, 8.5932, 81, 696.05, 8.5932, 8.5932, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000136', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000136', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 180.46, 8.5932, 21, 180.46, 8.5932, 8.5932, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000136', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000137', '7890713701379', 'BV-00137', 'N', 'P', 'PINCEL CERDA GRIS MEDIO', 'PINCEL CERDA GRIS MEDIO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 0.305, 0.439, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R03-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000137', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000137', '9104', 'F000137');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000137', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 42, 513.51, 12.2264, 42, 513.51, 12.2264, 12.2264, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000137', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000137', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 268.98, 12.2264, 22, 268.98, 12.2264, 12.2264, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000137', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000138', '7890713801383', 'BV-00138', 'N', 'P', 'PINCEL CERDA GRIS GRANDE', 'PINCEL CERDA GRIS GRANDE - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 9.409, 0.457, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R04-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000138', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000138', '9104', 'F000138');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000138', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 527.98, 19.5548, 27, 527.98, 19.5548, 19.5548, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000138', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000138', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 117.33, 19.5548, 6, 117.33, 19.5548, 19.5548, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000138', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000139', '7890713901397', 'BV-00139', 'N', 'P', 'BANDEJA PARA PINTURA PEQUENO', 'BANDEJA PARA PINTURA PEQUENO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 15.316, 0.016, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R05-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000139', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000139', '9104', 'F000139');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000139', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 41, 431.38, 10.5214, 41, 431.38, 10.5214, 10.5214, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000139', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000139', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 24, 252.51, 10.5214, 24, 252.51, 10.5214, 10.5214, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000139', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000140', '7890714001409', 'BV-00140', 'N', 'P', 'BANDEJA PARA PINTURA MEDIO', 'BANDEJA PARA PINTURA MEDIO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 22.563, 0.453, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R06-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000140', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000140', '9104', 'F000140');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000140', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 108.46, 15.4938, 7, 108.46, 15.4938, 15.4938, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000140', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000140', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 31, 480.31, 15.4938, 31, 480.31, 15.4938, 15.4938, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000140', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000141', '7890714101413', 'BV-00141', 'N', 'P', 'BANDEJA PARA PINTURA GRANDE', 'BANDEJA PARA PINTURA GRANDE - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 15.962, 0.485, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R07-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000141', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000141', '9104', 'F000141');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000141', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 68, 1414.89, 20.8072, 68, 1414.89, 20.8072, 20.8072, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000141', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000141', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 520.18, 20.8072, 25, 520.18, 20.8072, 20.8072, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000141', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000142', '7890714201427', 'BV-00142', 'N', 'P', 'FITA CREPE PEQUENO', 'FITA CREPE PEQUENO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 19.227, 0.385, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R08-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000142', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000142', '9104', 'F000142');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000142', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 70, 568.11, 8.1158, 70, 568.11, 8.1158, 8.1158, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000142', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000142', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 211.01, 8.1158, 26, 211.01, 8.1158, 8.1158, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000142', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000143', '7890714301431', 'BV-00143', 'N', 'P', 'FITA CREPE MEDIO', 'FITA CREPE MEDIO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 20.299, 0.212, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R09-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000143', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000143', '9104', 'F000143');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000143', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 457.97, 11.7428, 39, 457.97, 11.7428, 11.7428, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000143', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000143', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 176.14, 11.7428, 15, 176.14, 11.7428, 11.7428, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000143', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000144', '7890714401445', 'BV-00144', 'N', 'P', 'FITA CREPE GRANDE', 'FITA CREPE GRANDE - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 12.921, 0.078, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R01-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000144', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000144', '9104', 'F000144');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000144', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 111, 2028.13, 18.2714, 111, 2028.13, 18.2714, 18.2714, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000144', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000144', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 274.07, 18.2714, 15, 274.07, 18.2714, 18.2714, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000144', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000145', '7890714501459', 'BV-00145', 'N', 'P', 'LIXA D AGUA PEQUENO', 'LIXA D AGUA PEQUENO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 9.08, 0.123, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R02-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000145', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000145', '9104', 'F000145');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000145', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 54, 568.83, 10.5338, 54, 568.83, 10.5338, 10.5338, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000145', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000145', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 73.74, 10.5338, 7, 73.74, 10.5338, 10.5338, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000145', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000146', '7890714601463', 'BV-00146', 'N', 'P', 'LIXA D AGUA MEDIO', 'LIXA D AGUA MEDIO - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 12.314, 0.239, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R03-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000146', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000146', '9104', 'F000146');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000146', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 88, 1224.33, 13.9128, 88, 1224.33, 13.9128, 13.9128, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000146', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000146', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 375.65, 13.9128, 27, 375.65, 13.9128, 13.9128, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000146', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000147', '7890714701477', 'BV-00147', 'N', 'P', 'LIXA D AGUA GRANDE', 'LIXA D AGUA GRANDE - ACESSORIOS DE PINTURA', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 7.591, 0.082, 1, 3, '01', '500', '53', '96034010', 0.65, '01', '0004', 1, '', '9104', 'R04-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'ACESSORIOS DE PINTURA', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000147', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000147', '9104', 'F000147');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000147', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 42, 796.56, 18.9658, 42, 796.56, 18.9658, 18.9658, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000147', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000147', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 512.08, 18.9658, 27, 512.08, 18.9658, 18.9658, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000147', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000148', '7890714801481', 'BV-00148', 'N', 'P', 'CHAVE DE FENDA PEQUENO', 'CHAVE DE FENDA PEQUENO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 19.163, 0.093, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R05-P04', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000148', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000148', '9105', 'F000148');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000148', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 49, 1227.96, 25.0604, 49, 1227.96, 25.0604, 25.0604, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000148', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000148', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 451.09, 25.0604, 18, 451.09, 25.0604, 25.0604, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000148', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000149', '7890714901495', 'BV-00149', 'N', 'P', 'CHAVE DE FENDA MEDIO', 'CHAVE DE FENDA MEDIO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 15.063, 0.381, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R06-P05', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000149', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000149', '9105', 'F000149');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000149', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 115, 3818.83, 33.2072, 115, 3818.83, 33.2072, 33.2072, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000149', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000149', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 464.9, 33.2072, 14, 464.9, 33.2072, 33.2072, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000149', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000150', '7890715001507', 'BV-00150', 'N', 'P', 'CHAVE DE FENDA GRANDE', 'CHAVE DE FENDA GRANDE - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 7.871, 0.018, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R07-P01', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000150', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000150', '9105', 'F000150');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000150', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 64, 2752.2, 43.0032, 64, 2752.2, 43.0032, 43.0032, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000150', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000150', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 31, 1333.1, 43.0032, 31, 1333.1, 43.0032, 43.0032, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000150', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000151', '7890715101511', 'BV-00151', 'N', 'P', 'CHAVE PHILIPS PEQUENO', 'CHAVE PHILIPS PEQUENO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 8.162, 0.11, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R08-P02', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000151', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000151', '9105', 'F000151');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000151', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 136.9, 22.816, 6, 136.9, 22.816, 22.816, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000151', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000151', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 730.11, 22.816, 32, 730.11, 22.816, 22.816, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000151', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000152', '7890715201525', 'BV-00152', 'N', 'P', 'CHAVE PHILIPS MEDIO', 'CHAVE PHILIPS MEDIO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 1.168, 0.061, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R09-P03', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000152', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000152', '9105', 'F000152');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000152', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 59, 1980.81, 33.573, 59, 1980.81, 33.573, 33.573, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000152', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000152', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 604.31, 33.573, 18, 604.31, 33.573, 33.573, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000152', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000153', '7890715301539', 'BV-00153', 'N', 'P', 'CHAVE PHILIPS GRANDE', 'CHAVE PHILIPS GRANDE - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 16.222, 0.371, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R01-P04', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000153', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000153', '9105', 'F000153');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000153', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 84, 2530.05, 30.1196, 84, 2530.05, 30.1196, 30.1196, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000153', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000153', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 1084.31, 30.1196, 36, 1084.31, 30.1196, 30.1196, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000153', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000154', '7890715401543', 'BV-00154', 'N', 'P', 'ALICATE UNIVERSAL PEQUENO', 'ALICATE UNIVERSAL PEQUENO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 13.614, 0.027, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R02-P05', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000154', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000154', '9105', 'F000154');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000154', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 58, 1381.22, 23.8142, 58, 1381.22, 23.8142, 23.8142, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000154', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000154', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 23, 547.73, 23.8142, 23, 547.73, 23.8142, 23.8142, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000154', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000155', '7890715501557', 'BV-00155', 'N', 'P', 'ALICATE UNIVERSAL MEDIO', 'ALICATE UNIVERSAL MEDIO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 12.982, 0.445, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R03-P01', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000155', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000155', '9105', 'F000155');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000155', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 5, 166.78, 33.356, 5, 166.78, 33.356, 33.356, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000155', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000155', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 500.34, 33.356, 15, 500.34, 33.356, 33.356, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000155', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000156', '7890715601561', 'BV-00156', 'N', 'P', 'ALICATE UNIVERSAL GRANDE', 'ALICATE UNIVERSAL GRANDE - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 24.374, 0.355, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R04-P02', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000156', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000156', '9105', 'F000156');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000156', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 50, 1524.27, 30.4854, 50, 1524.27, 30.4854, 30.4854, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000156', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000156', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 182.91, 30.4854, 6, 182.91, 30.4854, 30.4854, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000156', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000157', '7890715701575', 'BV-00157', 'N', 'P', 'MARTELO UNHA PEQUENO', 'MARTELO UNHA PEQUENO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 6.411, 0.299, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R05-P03', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000157', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000157', '9105', 'F000157');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000157', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 53, 1235.21, 23.3058, 53, 1235.21, 23.3058, 23.3058, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000157', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000157', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 31, 722.48, 23.3058, 31, 722.48, 23.3058, 23.3058, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000157', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000158', '7890715801589', 'BV-00158', 'N', 'P', 'MARTELO UNHA MEDIO', 'MARTELO UNHA MEDIO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 7.485, 0.013, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R06-P04', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000158', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000158', '9105', 'F000158');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000158', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 109, 3577.69, 32.8228, 109, 3577.69, 32.8228, 32.8228, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000158', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000158', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 65.65, 32.8228, 2, 65.65, 32.8228, 32.8228, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000158', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000159', '7890715901593', 'BV-00159', 'N', 'P', 'MARTELO UNHA GRANDE', 'MARTELO UNHA GRANDE - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 13.517, 0.037, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R07-P05', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000159', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000159', '9105', 'F000159');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000159', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 78, 3127.44, 40.0954, 78, 3127.44, 40.0954, 40.0954, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000159', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000159', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 1323.15, 40.0954, 33, 1323.15, 40.0954, 40.0954, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000159', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000160', '7890716001605', 'BV-00160', 'N', 'P', 'TRENA ACO PEQUENO', 'TRENA ACO PEQUENO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 11.766, 0.404, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R08-P01', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000160', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000160', '9105', 'F000160');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000160', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 59, 1505.27, 25.513, 59, 1505.27, 25.513, 25.513, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000160', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000160', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 943.98, 25.513, 37, 943.98, 25.513, 25.513, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000160', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000161', '7890716101619', 'BV-00161', 'N', 'P', 'TRENA ACO MEDIO', 'TRENA ACO MEDIO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 19.72, 0.221, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R09-P02', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000161', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000161', '9105', 'F000161');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000161', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 423.56, 35.2966, 12, 423.56, 35.2966, 35.2966, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000161', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000161', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 352.97, 35.2966, 10, 352.97, 35.2966, 35.2966, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000161', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000162', '7890716201623', 'BV-00162', 'N', 'P', 'TRENA ACO GRANDE', 'TRENA ACO GRANDE - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 8.829, 0.428, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R01-P03', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000162', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000162', '9105', 'F000162');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000162', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 86, 3258.39, 37.8882, 86, 3258.39, 37.8882, 37.8882, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000162', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000162', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 1060.87, 37.8882, 28, 1060.87, 37.8882, 37.8882, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000162', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000163', '7890716301637', 'BV-00163', 'N', 'P', 'NIVEL DE ALUMINIO PEQUENO', 'NIVEL DE ALUMINIO PEQUENO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 12.242, 0.212, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R02-P04', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000163', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000163', '9105', 'F000163');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000163', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 428.09, 22.5308, 19, 428.09, 22.5308, 22.5308, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000163', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000163', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 292.9, 22.5308, 13, 292.9, 22.5308, 22.5308, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000163', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000164', '7890716401641', 'BV-00164', 'N', 'P', 'NIVEL DE ALUMINIO MEDIO', 'NIVEL DE ALUMINIO MEDIO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 5.26, 0.165, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R03-P05', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000164', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000164', '9105', 'F000164');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000164', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 88, 2311.71, 26.2694, 88, 2311.71, 26.2694, 26.2694, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000164', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000164', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 735.54, 26.2694, 28, 735.54, 26.2694, 26.2694, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000164', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000165', '7890716501655', 'BV-00165', 'N', 'P', 'NIVEL DE ALUMINIO GRANDE', 'NIVEL DE ALUMINIO GRANDE - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 7.846, 0.364, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R04-P01', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000165', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000165', '9105', 'F000165');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000165', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 1172.92, 39.0972, 30, 1172.92, 39.0972, 39.0972, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000165', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000165', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 547.36, 39.0972, 14, 547.36, 39.0972, 39.0972, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000165', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000166', '7890716601669', 'BV-00166', 'N', 'P', 'SERROTE PEQUENO', 'SERROTE PEQUENO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 24.782, 0.067, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R05-P02', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000166', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000166', '9105', 'F000166');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000166', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 40, 987.54, 24.6884, 40, 987.54, 24.6884, 24.6884, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000166', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000166', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 740.65, 24.6884, 30, 740.65, 24.6884, 24.6884, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000166', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000167', '7890716701673', 'BV-00167', 'N', 'P', 'SERROTE MEDIO', 'SERROTE MEDIO - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 21.739, 0.281, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R06-P03', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000167', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000167', '9105', 'F000167');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000167', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 1157.25, 29.6732, 39, 1157.25, 29.6732, 29.6732, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000167', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000167', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 24, 712.16, 29.6732, 24, 712.16, 29.6732, 29.6732, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000167', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000168', '7890716801687', 'BV-00168', 'N', 'P', 'SERROTE GRANDE', 'SERROTE GRANDE - FERRAMENTAS MANUAIS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.217, 0.456, 1, 3, '01', '102', '53', '82054000', 0.65, '01', '0005', 1, '', '9105', 'R07-P04', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS MANUAIS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000168', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000168', '9105', 'F000168');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000168', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 194.22, 32.3702, 6, 194.22, 32.3702, 32.3702, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000168', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000168', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 809.25, 32.3702, 25, 809.25, 32.3702, 32.3702, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000168', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000169', '7890716901691', 'BV-00169', 'N', 'P', 'FURADEIRA DE IMPACTO 127V', 'FURADEIRA DE IMPACTO 127V - FERRAMENTAS ELETRICAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.567, 0.083, 1, 3, '01', '102', '53', '84672100', 0.65, '01', '0005', 1, '', '9105', 'R08-P05', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS ELETRICAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000169', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000169', '9105', 'F000169');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000169', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 76, 20193.28, 265.701, 76, 20193.28, 265.701, 265.701, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000169', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000169', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 9299.53, 265.701, 35, 9299.53, 265.701, 265.701, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000169', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000170', '7890717001703', 'BV-00170', 'N', 'P', 'FURADEIRA DE IMPACTO 220V', 'FURADEIRA DE IMPACTO 220V - FERRAMENTAS ELETRICAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 16.953, 0.093, 1, 3, '01', '102', '53', '84672100', 0.65, '01', '0005', 1, '', '9105', 'R09-P01', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS ELETRICAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000170', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000170', '9105', 'F000170');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000170', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 55, 17393.39, 316.2434, 55, 17393.39, 316.2434, 316.2434, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000170', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000170', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 3, 948.73, 316.2434, 3, 948.73, 316.2434, 316.2434, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000170', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000171', '7890717101717', 'BV-00171', 'N', 'P', 'ESMERILHADEIRA ANGULAR 127V', 'ESMERILHADEIRA ANGULAR 127V - FERRAMENTAS ELETRICAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 14.895, 0.438, 1, 3, '01', '102', '53', '84672100', 0.65, '01', '0005', 1, '', '9105', 'R01-P02', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS ELETRICAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000171', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000171', '9105', 'F000171');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000171', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 8710.09, 235.4078, 37, 8710.09, 235.4078, 235.4078, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000171', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000171', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 6356.01, 235.4078, 27, 6356.01, 235.4078, 235.4078, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000171', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000172', '7890717201721', 'BV-00172', 'N', 'P', 'ESMERILHADEIRA ANGULAR 220V', 'ESMERILHADEIRA ANGULAR 220V - FERRAMENTAS ELETRICAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 22.25, 0.173, 1, 3, '01', '102', '53', '84672100', 0.65, '01', '0005', 1, '', '9105', 'R02-P03', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS ELETRICAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000172', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000172', '9105', 'F000172');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000172', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 3918.56, 261.237, 15, 3918.56, 261.237, 261.237, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000172', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000172', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 6530.93, 261.237, 25, 6530.93, 261.237, 261.237, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000172', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000173', '7890717301735', 'BV-00173', 'N', 'P', 'PARAFUSADEIRA A BATERIA 127V', 'PARAFUSADEIRA A BATERIA 127V - FERRAMENTAS ELETRICAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 15.944, 0.442, 1, 3, '01', '102', '53', '84672100', 0.65, '01', '0005', 1, '', '9105', 'R03-P04', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS ELETRICAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000173', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000173', '9105', 'F000173');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000173', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 82, 24293.39, 296.2608, 82, 24293.39, 296.2608, 296.2608, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000173', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000173', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 10369.13, 296.2608, 35, 10369.13, 296.2608, 296.2608, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000173', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000174', '7890717401749', 'BV-00174', 'N', 'P', 'PARAFUSADEIRA A BATERIA 220V', 'PARAFUSADEIRA A BATERIA 220V - FERRAMENTAS ELETRICAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 20.674, 0.232, 1, 3, '01', '102', '53', '84672100', 0.65, '01', '0005', 1, '', '9105', 'R04-P05', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS ELETRICAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000174', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000174', '9105', 'F000174');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000174', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 57, 15329.79, 268.9436, 57, 15329.79, 268.9436, 268.9436, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000174', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000174', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 4572.04, 268.9436, 17, 4572.04, 268.9436, 268.9436, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000174', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000175', '7890717501753', 'BV-00175', 'N', 'P', 'SERRA TICO-TICO 127V', 'SERRA TICO-TICO 127V - FERRAMENTAS ELETRICAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 2.037, 0.124, 1, 3, '01', '102', '53', '84672100', 0.65, '01', '0005', 1, '', '9105', 'R05-P01', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS ELETRICAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000175', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000175', '9105', 'F000175');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000175', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 9062.91, 283.216, 32, 9062.91, 283.216, 283.216, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000175', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000175', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 566.43, 283.216, 2, 566.43, 283.216, 283.216, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000175', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000176', '7890717601767', 'BV-00176', 'N', 'P', 'SERRA TICO-TICO 220V', 'SERRA TICO-TICO 220V - FERRAMENTAS ELETRICAS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 1.391, 0.486, 1, 3, '01', '102', '53', '84672100', 0.65, '01', '0005', 1, '', '9105', 'R06-P02', 'FERRAMAX', '', 'FERRAMENTAS', 'FERRAMENTAS ELETRICAS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000176', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000176', '9105', 'F000176');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000176', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 88, 29534.96, 335.6246, 88, 29534.96, 335.6246, 335.6246, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000176', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000176', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 0, 0, 335.6246, 0, 0, 335.6246, 335.6246, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000176', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000177', '7890717701771', 'BV-00177', 'N', 'P', 'CIMENTO CP II 20KG', 'CIMENTO CP II 20KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 11.823, 0.037, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R07-P03', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000177', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000177', '9106', 'F000177');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000177', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 51, 1419.11, 27.8256, 51, 1419.11, 27.8256, 27.8256, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000177', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000177', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 9, 250.43, 27.8256, 9, 250.43, 27.8256, 27.8256, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000177', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000178', '7890717801785', 'BV-00178', 'N', 'P', 'CIMENTO CP II 50KG', 'CIMENTO CP II 50KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 24.83, 0.281, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R08-P04', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000178', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000178', '9106', 'F000178');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000178', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 381.39, 25.4262, 15, 381.39, 25.4262, 25.4262, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000178', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000178', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 20, 508.52, 25.4262, 20, 508.52, 25.4262, 25.4262, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000178', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000179', '7890717901799', 'BV-00179', 'N', 'P', 'ARGAMASSA AC I 20KG', 'ARGAMASSA AC I 20KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 13.929, 0.392, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R09-P05', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000179', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000179', '9106', 'F000179');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000179', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 62, 1722.5, 27.7822, 62, 1722.5, 27.7822, 27.7822, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000179', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000179', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 24, 666.77, 27.7822, 24, 666.77, 27.7822, 27.7822, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000179', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000180', '7890718001801', 'BV-00180', 'N', 'P', 'ARGAMASSA AC I 50KG', 'ARGAMASSA AC I 50KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 23.563, 0.387, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R01-P01', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000180', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000180', '9106', 'F000180');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000180', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 63, 1973.7, 31.3286, 63, 1973.7, 31.3286, 31.3286, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000180', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000180', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 407.27, 31.3286, 13, 407.27, 31.3286, 31.3286, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000180', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000181', '7890718101815', 'BV-00181', 'N', 'P', 'ARGAMASSA AC III 20KG', 'ARGAMASSA AC III 20KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 18.653, 0.328, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R02-P02', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000181', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000181', '9106', 'F000181');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000181', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 803.97, 22.3324, 36, 803.97, 22.3324, 22.3324, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000181', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000181', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 34, 759.3, 22.3324, 34, 759.3, 22.3324, 22.3324, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000181', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000182', '7890718201829', 'BV-00182', 'N', 'P', 'ARGAMASSA AC III 50KG', 'ARGAMASSA AC III 50KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 15.862, 0.21, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R03-P03', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000182', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000182', '9106', 'F000182');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000182', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 500.02, 29.4128, 17, 500.02, 29.4128, 29.4128, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000182', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000182', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 1147.1, 29.4128, 39, 1147.1, 29.4128, 29.4128, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000182', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000183', '7890718301833', 'BV-00183', 'N', 'P', 'CAL HIDRATADA 20KG', 'CAL HIDRATADA 20KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 12.72, 0.213, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R04-P04', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000183', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000183', '9106', 'F000183');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000183', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 46, 1134.24, 24.6574, 46, 1134.24, 24.6574, 24.6574, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000183', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000183', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 394.52, 24.6574, 16, 394.52, 24.6574, 24.6574, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000183', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000184', '7890718401847', 'BV-00184', 'N', 'P', 'CAL HIDRATADA 50KG', 'CAL HIDRATADA 50KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 18.624, 0.061, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R05-P05', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000184', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000184', '9106', 'F000184');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000184', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 9, 270.02, 30.0018, 9, 270.02, 30.0018, 30.0018, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000184', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000184', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 840.05, 30.0018, 28, 840.05, 30.0018, 30.0018, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000184', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000185', '7890718501851', 'BV-00185', 'N', 'P', 'REJUNTE FLEXIVEL 20KG', 'REJUNTE FLEXIVEL 20KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 2.893, 0.422, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R06-P01', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000185', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000185', '9106', 'F000185');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000185', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 114, 2727.54, 23.9258, 114, 2727.54, 23.9258, 23.9258, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000185', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000185', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 40, 957.03, 23.9258, 40, 957.03, 23.9258, 23.9258, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000185', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000186', '7890718601865', 'BV-00186', 'N', 'P', 'REJUNTE FLEXIVEL 50KG', 'REJUNTE FLEXIVEL 50KG - CIMENTO E ARGAMASSA', 'SC', 'T', 0, 18, 'N', 0, '000', 1, 0.519, 0.082, 1, 3, '01', '102', '53', '25232910', 0.65, '01', '0006', 1, '', '9106', 'R07-P02', 'BASICON', '', 'MATERIAL BASICO', 'CIMENTO E ARGAMASSA', 'SC', 'SC', 'SC');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000186', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000186', '9106', 'F000186');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000186', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 281.85, 28.1852, 10, 281.85, 28.1852, 28.1852, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000186', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000186', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 761, 28.1852, 27, 761, 28.1852, 28.1852, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000186', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000187', '7890718701879', 'BV-00187', 'N', 'P', 'AREIA MEDIA', 'AREIA MEDIA - AREIA E PEDRA', 'M3', 'T', 0, 18, 'N', 0, '000', 1, 11.223, 0.052, 1, 3, '01', '102', '53', '25059000', 0.65, '01', '0006', 1, '', '9106', 'R08-P03', 'BASICON', '', 'MATERIAL BASICO', 'AREIA E PEDRA', 'M3', 'M3', 'M3');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000187', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000187', '9106', 'F000187');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000187', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 2334.5, 89.7884, 26, 2334.5, 89.7884, 89.7884, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000187', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000187', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 34, 3052.81, 89.7884, 34, 3052.81, 89.7884, 89.7884, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000187', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000188', '7890718801883', 'BV-00188', 'N', 'P', 'AREIA FINA', 'AREIA FINA - AREIA E PEDRA', 'M3', 'T', 0, 18, 'N', 0, '000', 1, 1.825, 0.474, 1, 3, '01', '102', '53', '25059000', 0.65, '01', '0006', 1, '', '9106', 'R09-P04', 'BASICON', '', 'MATERIAL BASICO', 'AREIA E PEDRA', 'M3', 'M3', 'M3');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000188', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000188', '9106', 'F000188');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000188', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 55, 4051.76, 73.6684, 55, 4051.76, 73.6684, 73.6684, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000188', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000188', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 20, 1473.37, 73.6684, 20, 1473.37, 73.6684, 73.6684, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000188', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000189', '7890718901897', 'BV-00189', 'N', 'P', 'PEDRA BRITADA 1', 'PEDRA BRITADA 1 - AREIA E PEDRA', 'M3', 'T', 0, 18, 'N', 0, '000', 1, 16.868, 0.148, 1, 3, '01', '102', '53', '25059000', 0.65, '01', '0006', 1, '', '9106', 'R01-P05', 'BASICON', '', 'MATERIAL BASICO', 'AREIA E PEDRA', 'M3', 'M3', 'M3');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000189', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000189', '9106', 'F000189');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000189', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 93, 6840.78, 73.5568, 93, 6840.78, 73.5568, 73.5568, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000189', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000189', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 1986.03, 73.5568, 27, 1986.03, 73.5568, 73.5568, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000189', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000190', '7890719001909', 'BV-00190', 'N', 'P', 'PEDRISCO', 'PEDRISCO - AREIA E PEDRA', 'M3', 'T', 0, 18, 'N', 0, '000', 1, 3.454, 0.045, 1, 3, '01', '102', '53', '25059000', 0.65, '01', '0006', 1, '', '9106', 'R02-P01', 'BASICON', '', 'MATERIAL BASICO', 'AREIA E PEDRA', 'M3', 'M3', 'M3');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000190', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000190', '9106', 'F000190');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000190', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 98, 10735.08, 109.5416, 98, 10735.08, 109.5416, 109.5416, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000190', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000190', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 23, 2519.46, 109.5416, 23, 2519.46, 109.5416, 109.5416, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000190', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000191', '7890719101913', 'BV-00191', 'N', 'P', 'MANGUEIRA JARDIM 15M', 'MANGUEIRA JARDIM 15M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 24.788, 0.161, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R03-P02', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000191', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000191', '9107', 'F000191');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000191', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 110, 2799.61, 25.451, 110, 2799.61, 25.451, 25.451, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000191', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000191', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 814.43, 25.451, 32, 814.43, 25.451, 25.451, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000191', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000192', '7890719201927', 'BV-00192', 'N', 'P', 'MANGUEIRA JARDIM 30M', 'MANGUEIRA JARDIM 30M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 5.829, 0.483, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R04-P03', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000192', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000192', '9107', 'F000192');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000192', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 53, 1575.64, 29.729, 53, 1575.64, 29.729, 29.729, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000192', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000192', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 386.48, 29.729, 13, 386.48, 29.729, 29.729, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000192', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000193', '7890719301931', 'BV-00193', 'N', 'P', 'ESGUICHO REGULAVEL 15M', 'ESGUICHO REGULAVEL 15M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 1.634, 0.203, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R05-P04', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000193', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000193', '9107', 'F000193');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000193', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 551.24, 32.426, 17, 551.24, 32.426, 32.426, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000193', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000193', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 226.98, 32.426, 7, 226.98, 32.426, 32.426, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000193', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000194', '7890719401945', 'BV-00194', 'S', 'P', 'ESGUICHO REGULAVEL 30M', 'ESGUICHO REGULAVEL 30M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 11.022, 0.027, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R06-P05', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000194', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000194', '9107', 'F000194');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000194', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 104, 3572.84, 34.3542, 104, 3572.84, 34.3542, 34.3542, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000194', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000194', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 721.44, 34.3542, 21, 721.44, 34.3542, 34.3542, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000194', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000195', '7890719501959', 'BV-00195', 'N', 'P', 'PA DE BICO 15M', 'PA DE BICO 15M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 21.09, 0.053, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R07-P01', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000195', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000195', '9107', 'F000195');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000195', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 443.52, 26.0896, 17, 443.52, 26.0896, 26.0896, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000195', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000195', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 365.25, 26.0896, 14, 365.25, 26.0896, 26.0896, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000195', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000196', '7890719601963', 'BV-00196', 'N', 'P', 'PA DE BICO 30M', 'PA DE BICO 30M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.534, 0.058, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R08-P02', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000196', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000196', '9107', 'F000196');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000196', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 51, 1970.87, 38.6446, 51, 1970.87, 38.6446, 38.6446, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000196', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000196', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 1004.76, 38.6446, 26, 1004.76, 38.6446, 38.6446, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000196', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000197', '7890719701977', 'BV-00197', 'N', 'P', 'ENXADA 15M', 'ENXADA 15M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 13.06, 0.499, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R09-P03', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000197', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000197', '9107', 'F000197');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000197', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 81, 2012.32, 24.8434, 81, 2012.32, 24.8434, 24.8434, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000197', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000197', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 670.77, 24.8434, 27, 670.77, 24.8434, 24.8434, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000197', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000198', '7890719801981', 'BV-00198', 'N', 'P', 'ENXADA 30M', 'ENXADA 30M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 12.765, 0.341, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R01-P04', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000198', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000198', '9107', 'F000198');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000198', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 1082.46, 41.633, 26, 1082.46, 41.633, 41.633, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000198', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000198', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 416.33, 41.633, 10, 416.33, 41.633, 41.633, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000198', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000199', '7890719901995', 'BV-00199', 'N', 'P', 'CARRINHO DE MAO 15M', 'CARRINHO DE MAO 15M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 4.986, 0.085, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R02-P05', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000199', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000199', '9107', 'F000199');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000199', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 65, 1882.82, 28.9664, 65, 1882.82, 28.9664, 28.9664, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000199', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000199', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 926.92, 28.9664, 32, 926.92, 28.9664, 28.9664, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000199', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000200', '7890720002001', 'BV-00200', 'N', 'P', 'CARRINHO DE MAO 30M', 'CARRINHO DE MAO 30M - JARDIM', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 20.901, 0.387, 1, 3, '01', '102', '53', '82013000', 0.65, '01', '0007', 1, '', '9107', 'R03-P01', 'VERDEJAR', '', 'JARDINAGEM', 'JARDIM', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000200', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000200', '9107', 'F000200');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000200', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 91, 3112.69, 34.2054, 91, 3112.69, 34.2054, 34.2054, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000200', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000200', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 923.55, 34.2054, 27, 923.55, 34.2054, 34.2054, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000200', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000201', '7890720102015', 'BV-00201', 'N', 'P', 'DISCO DE CORTE 6MM', 'DISCO DE CORTE 6MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 19.877, 0.201, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R04-P02', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000201', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000201', '9101', 'F000201');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000201', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 60, 455.33, 7.5888, 60, 455.33, 7.5888, 7.5888, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000201', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000201', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 31, 235.25, 7.5888, 31, 235.25, 7.5888, 7.5888, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000201', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000202', '7890720202029', 'BV-00202', 'N', 'P', 'DISCO DE CORTE 8MM', 'DISCO DE CORTE 8MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 2.458, 0.389, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R05-P03', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000202', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000202', '9101', 'F000202');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000202', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 77, 589.59, 7.657, 77, 589.59, 7.657, 7.657, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000202', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000202', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 252.68, 7.657, 33, 252.68, 7.657, 7.657, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000202', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000203', '7890720302033', 'BV-00203', 'N', 'P', 'DISCO DE CORTE 10MM', 'DISCO DE CORTE 10MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 17.109, 0.144, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R06-P04', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000203', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000203', '9101', 'F000203');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000203', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 1, 12.4, 12.4, 1, 12.4, 12.4, 12.4, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000203', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000203', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 86.8, 12.4, 7, 86.8, 12.4, 12.4, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000203', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000204', '7890720402047', 'BV-00204', 'N', 'P', 'DISCO DE CORTE 12MM', 'DISCO DE CORTE 12MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 23.665, 0.035, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R07-P05', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000204', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000204', '9101', 'F000204');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000204', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 113, 1569.34, 13.888, 113, 1569.34, 13.888, 13.888, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000204', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000204', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 374.98, 13.888, 27, 374.98, 13.888, 13.888, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000204', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000205', '7890720502051', 'BV-00205', 'N', 'P', 'DISCO FLAP 6MM', 'DISCO FLAP 6MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 21.578, 0.409, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R08-P01', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000205', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000205', '9101', 'F000205');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000205', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 97.19, 5.115, 19, 97.19, 5.115, 5.115, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000205', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000205', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 40.92, 5.115, 8, 40.92, 5.115, 5.115, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000205', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000206', '7890720602065', 'BV-00206', 'N', 'P', 'DISCO FLAP 8MM', 'DISCO FLAP 8MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 8.914, 0.027, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R09-P02', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000206', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000206', '9101', 'F000206');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000206', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 61, 582.43, 9.548, 61, 582.43, 9.548, 9.548, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000206', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000206', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 305.54, 9.548, 32, 305.54, 9.548, 9.548, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000206', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000207', '7890720702079', 'BV-00207', 'N', 'P', 'DISCO FLAP 10MM', 'DISCO FLAP 10MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 19.046, 0.231, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R01-P03', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000207', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000207', '9101', 'F000207');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000207', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 120.71, 10.974, 11, 120.71, 10.974, 10.974, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000207', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000207', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 153.64, 10.974, 14, 153.64, 10.974, 10.974, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000207', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000208', '7890720802083', 'BV-00208', 'N', 'P', 'DISCO FLAP 12MM', 'DISCO FLAP 12MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 12.517, 0.219, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R02-P04', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000208', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000208', '9101', 'F000208');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000208', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 411.13, 11.4204, 36, 411.13, 11.4204, 11.4204, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000208', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000208', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 411.13, 11.4204, 36, 411.13, 11.4204, 11.4204, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000208', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000209', '7890720902097', 'BV-00209', 'N', 'P', 'SERRA COPO 6MM', 'SERRA COPO 6MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 0.98, 0.174, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R03-P05', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000209', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000209', '9101', 'F000209');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000209', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 99, 723.06, 7.3036, 99, 723.06, 7.3036, 7.3036, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000209', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000209', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 14.61, 7.3036, 2, 14.61, 7.3036, 7.3036, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000209', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000210', '7890721002109', 'BV-00210', 'N', 'P', 'SERRA COPO 8MM', 'SERRA COPO 8MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.724, 0.482, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R04-P01', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000210', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000210', '9101', 'F000210');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000210', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 112, 1050.63, 9.3806, 112, 1050.63, 9.3806, 9.3806, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000210', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000210', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 65.66, 9.3806, 7, 65.66, 9.3806, 9.3806, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000210', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000211', '7890721102113', 'BV-00211', 'N', 'P', 'SERRA COPO 10MM', 'SERRA COPO 10MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 11.557, 0.136, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R05-P02', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000211', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000211', '9101', 'F000211');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000211', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 207.06, 9.4116, 22, 207.06, 9.4116, 9.4116, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000211', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000211', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 348.23, 9.4116, 37, 348.23, 9.4116, 9.4116, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000211', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000212', '7890721202127', 'BV-00212', 'N', 'P', 'SERRA COPO 12MM', 'SERRA COPO 12MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 5.24, 0.268, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R06-P03', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000212', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000212', '9101', 'F000212');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000212', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 97, 1096.35, 11.3026, 97, 1096.35, 11.3026, 11.3026, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000212', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000212', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 169.54, 11.3026, 15, 169.54, 11.3026, 11.3026, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000212', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000213', '7890721302131', 'BV-00213', 'N', 'P', 'BROCA ACO RAPIDO 6MM', 'BROCA ACO RAPIDO 6MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 17.873, 0.23, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R07-P04', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000213', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000213', '9101', 'F000213');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000213', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 258.97, 6.6402, 39, 258.97, 6.6402, 6.6402, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000213', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000213', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 31, 205.85, 6.6402, 31, 205.85, 6.6402, 6.6402, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000213', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000214', '7890721402145', 'BV-00214', 'N', 'P', 'BROCA ACO RAPIDO 8MM', 'BROCA ACO RAPIDO 8MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 19.127, 0.431, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R08-P05', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000214', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000214', '9101', 'F000214');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000214', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 74, 571.66, 7.7252, 74, 571.66, 7.7252, 7.7252, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000214', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000214', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 285.83, 7.7252, 37, 285.83, 7.7252, 7.7252, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000214', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000215', '7890721502159', 'BV-00215', 'N', 'P', 'BROCA ACO RAPIDO 10MM', 'BROCA ACO RAPIDO 10MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 24.944, 0.398, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R09-P01', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000215', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000215', '9101', 'F000215');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000215', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 65, 594.02, 9.1388, 65, 594.02, 9.1388, 9.1388, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000215', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000215', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 54.83, 9.1388, 6, 54.83, 9.1388, 9.1388, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000215', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000216', '7890721602163', 'BV-00216', 'N', 'P', 'BROCA ACO RAPIDO 12MM', 'BROCA ACO RAPIDO 12MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 21.435, 0.042, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R01-P02', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000216', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000216', '9101', 'F000216');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000216', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 1, 12.54, 12.5364, 1, 12.54, 12.5364, 12.5364, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000216', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000216', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 338.48, 12.5364, 27, 338.48, 12.5364, 12.5364, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000216', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000217', '7890721702177', 'BV-00217', 'N', 'P', 'BROCA VIDEA 6MM', 'BROCA VIDEA 6MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 7.681, 0.364, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R02-P03', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000217', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000217', '9101', 'F000217');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000217', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 73, 538.59, 7.378, 73, 538.59, 7.378, 7.378, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000217', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000217', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 59.02, 7.378, 8, 59.02, 7.378, 7.378, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000217', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000218', '7890721802181', 'BV-00218', 'N', 'P', 'BROCA VIDEA 8MM', 'BROCA VIDEA 8MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 2.51, 0.04, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R03-P04', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000218', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000218', '9101', 'F000218');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000218', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 62, 516.63, 8.3328, 62, 516.63, 8.3328, 8.3328, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000218', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000218', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 224.99, 8.3328, 27, 224.99, 8.3328, 8.3328, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000218', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000219', '7890721902195', 'BV-00219', 'N', 'P', 'BROCA VIDEA 10MM', 'BROCA VIDEA 10MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 11.534, 0.361, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R04-P05', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000219', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000219', '9101', 'F000219');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000219', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 82, 963.93, 11.7552, 82, 963.93, 11.7552, 11.7552, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000219', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000219', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 141.06, 11.7552, 12, 141.06, 11.7552, 11.7552, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000219', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000220', '7890722002207', 'BV-00220', 'N', 'P', 'BROCA VIDEA 12MM', 'BROCA VIDEA 12MM - ABRASIVOS E CORTE', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 0.537, 0.149, 1, 3, '01', '102', '53', '68042211', 0.65, '01', '0001', 1, '', '9101', 'R05-P01', 'FORTEX', '', 'FERRAGENS', 'ABRASIVOS E CORTE', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000220', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000220', '9101', 'F000220');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000220', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 107, 1490.66, 13.9314, 107, 1490.66, 13.9314, 13.9314, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000220', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000220', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 11, 153.25, 13.9314, 11, 153.25, 13.9314, 13.9314, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000220', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000221', '7890722102211', 'BV-00221', 'N', 'P', 'CORRENTE GALVANIZADA 3MM', 'CORRENTE GALVANIZADA 3MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 21.13, 0.064, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R06-P02', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000221', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000221', '9101', 'F000221');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000221', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 41, 154.81, 3.7758, 41, 154.81, 3.7758, 3.7758, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000221', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000221', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 4, 15.1, 3.7758, 4, 15.1, 3.7758, 3.7758, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000221', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000222', '7890722202225', 'BV-00222', 'N', 'P', 'CORRENTE GALVANIZADA 5MM', 'CORRENTE GALVANIZADA 5MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 14.214, 0.237, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R07-P03', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000222', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000222', '9101', 'F000222');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000222', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 66, 299.13, 4.5322, 66, 299.13, 4.5322, 4.5322, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000222', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000222', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 72.52, 4.5322, 16, 72.52, 4.5322, 4.5322, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000222', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000223', '7890722302239', 'BV-00223', 'N', 'P', 'CORRENTE GALVANIZADA 8MM', 'CORRENTE GALVANIZADA 8MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 1.489, 0.333, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R08-P04', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000223', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000223', '9101', 'F000223');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000223', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 71, 469.25, 6.6092, 71, 469.25, 6.6092, 6.6092, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000223', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000223', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 79.31, 6.6092, 12, 79.31, 6.6092, 6.6092, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000223', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000224', '7890722402243', 'BV-00224', 'N', 'P', 'CABO DE ACO 3MM', 'CABO DE ACO 3MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 5.26, 0.208, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R09-P05', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000224', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000224', '9101', 'F000224');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000224', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 23.85, 3.9742, 6, 23.85, 3.9742, 3.9742, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000224', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000224', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 23.85, 3.9742, 6, 23.85, 3.9742, 3.9742, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000224', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000225', '7890722502257', 'BV-00225', 'N', 'P', 'CABO DE ACO 5MM', 'CABO DE ACO 5MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 24.086, 0.349, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R01-P01', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000225', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000225', '9101', 'F000225');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000225', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 101, 646.24, 6.3984, 101, 646.24, 6.3984, 6.3984, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000225', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000225', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 24, 153.56, 6.3984, 24, 153.56, 6.3984, 6.3984, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000225', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000226', '7890722602261', 'BV-00226', 'N', 'P', 'CABO DE ACO 8MM', 'CABO DE ACO 8MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 0.811, 0.069, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R02-P02', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000226', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000226', '9101', 'F000226');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000226', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 65, 524.3, 8.0662, 65, 524.3, 8.0662, 8.0662, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000226', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000226', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 16.13, 8.0662, 2, 16.13, 8.0662, 8.0662, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000226', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000227', '7890722702275', 'BV-00227', 'N', 'P', 'CORDA POLIPROPILENO 3MM', 'CORDA POLIPROPILENO 3MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 9.31, 0.255, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R03-P03', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000227', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000227', '9101', 'F000227');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000227', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 95.65, 5.0344, 19, 95.65, 5.0344, 5.0344, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000227', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000227', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 50.34, 5.0344, 10, 50.34, 5.0344, 5.0344, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000227', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000228', '7890722802289', 'BV-00228', 'N', 'P', 'CORDA POLIPROPILENO 5MM', 'CORDA POLIPROPILENO 5MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 14.731, 0.229, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R04-P04', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000228', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000228', '9101', 'F000228');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000228', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 78, 484.08, 6.2062, 78, 484.08, 6.2062, 6.2062, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000228', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000228', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 99.3, 6.2062, 16, 99.3, 6.2062, 6.2062, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000228', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000229', '7890722902293', 'BV-00229', 'N', 'P', 'CORDA POLIPROPILENO 8MM', 'CORDA POLIPROPILENO 8MM - CORRENTES E CABOS', 'M', 'T', 0, 18, 'N', 0, '000', 1, 0.46, 0.356, 1, 3, '01', '102', '53', '73158200', 0.65, '01', '0001', 1, '', '9101', 'R05-P05', 'FORTEX', '', 'FERRAGENS', 'CORRENTES E CABOS', 'M', 'M', 'M');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000229', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000229', '9101', 'F000229');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000229', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 64, 409.1, 6.3922, 64, 409.1, 6.3922, 6.3922, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000229', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000229', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 191.77, 6.3922, 30, 191.77, 6.3922, 6.3922, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000229', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000230', '7890723002305', 'BV-00230', 'N', 'P', 'CAIXA SIFONADA 100MM', 'CAIXA SIFONADA 100MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 4.54, 0.236, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R06-P01', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000230', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000230', '9102', 'F000230');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000230', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 80, 1258.85, 15.7356, 80, 1258.85, 15.7356, 15.7356, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000230', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000230', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 23, 361.92, 15.7356, 23, 361.92, 15.7356, 15.7356, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000230', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000231', '7890723102319', 'BV-00231', 'N', 'P', 'CAIXA SIFONADA 150MM', 'CAIXA SIFONADA 150MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 21.46, 0.385, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R07-P02', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000231', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000231', '9102', 'F000231');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000231', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 590.86, 23.6344, 25, 590.86, 23.6344, 23.6344, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000231', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000231', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 141.81, 23.6344, 6, 141.81, 23.6344, 23.6344, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000231', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000232', '7890723202323', 'BV-00232', 'N', 'P', 'CAIXA SIFONADA 200MM', 'CAIXA SIFONADA 200MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 15.965, 0.032, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R08-P03', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000232', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000232', '9102', 'F000232');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000232', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 101, 2487.89, 24.6326, 101, 2487.89, 24.6326, 24.6326, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000232', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000232', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 369.49, 24.6326, 15, 369.49, 24.6326, 24.6326, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000232', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000233', '7890723302337', 'BV-00233', 'N', 'P', 'RALO LINEAR 100MM', 'RALO LINEAR 100MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 10.539, 0.438, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R09-P04', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000233', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000233', '9102', 'F000233');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000233', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 5, 91.67, 18.3334, 5, 91.67, 18.3334, 18.3334, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000233', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000233', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 20, 366.67, 18.3334, 20, 366.67, 18.3334, 18.3334, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000233', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000234', '7890723402341', 'BV-00234', 'N', 'P', 'RALO LINEAR 150MM', 'RALO LINEAR 150MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 4.088, 0.077, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R01-P05', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000234', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000234', '9102', 'F000234');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000234', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 115, 2614.57, 22.7354, 115, 2614.57, 22.7354, 22.7354, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000234', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000234', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 136.41, 22.7354, 6, 136.41, 22.7354, 22.7354, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000234', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000235', '7890723502355', 'BV-00235', 'N', 'P', 'RALO LINEAR 200MM', 'RALO LINEAR 200MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 12.691, 0.183, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R02-P01', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000235', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000235', '9102', 'F000235');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000235', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 93, 2366.37, 25.4448, 93, 2366.37, 25.4448, 25.4448, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000235', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000235', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 839.68, 25.4448, 33, 839.68, 25.4448, 25.4448, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000235', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000236', '7890723602369', 'BV-00236', 'N', 'P', 'GRELHA INOX 100MM', 'GRELHA INOX 100MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.212, 0.278, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R03-P02', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000236', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000236', '9102', 'F000236');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000236', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 103, 1782.97, 17.3104, 103, 1782.97, 17.3104, 17.3104, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000236', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000236', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 225.04, 17.3104, 13, 225.04, 17.3104, 17.3104, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000236', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000237', '7890723702373', 'BV-00237', 'N', 'P', 'GRELHA INOX 150MM', 'GRELHA INOX 150MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 15.364, 0.277, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R04-P03', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000237', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000237', '9102', 'F000237');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000237', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 38.42, 19.2076, 2, 38.42, 19.2076, 19.2076, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000237', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000237', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 537.81, 19.2076, 28, 537.81, 19.2076, 19.2076, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000237', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000238', '7890723802387', 'BV-00238', 'N', 'P', 'GRELHA INOX 200MM', 'GRELHA INOX 200MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 4.408, 0.115, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R05-P04', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000238', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000238', '9102', 'F000238');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000238', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 792.3, 30.473, 26, 792.3, 30.473, 30.473, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000238', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000238', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 38, 1157.97, 30.473, 38, 1157.97, 30.473, 30.473, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000238', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000239', '7890723902391', 'BV-00239', 'N', 'P', 'CAIXA DE GORDURA 100MM', 'CAIXA DE GORDURA 100MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.195, 0.128, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R06-P05', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000239', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000239', '9102', 'F000239');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000239', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 304.98, 16.0518, 19, 304.98, 16.0518, 16.0518, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000239', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000239', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 288.93, 16.0518, 18, 288.93, 16.0518, 16.0518, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000239', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000240', '7890724002403', 'BV-00240', 'N', 'P', 'CAIXA DE GORDURA 150MM', 'CAIXA DE GORDURA 150MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 22.046, 0.095, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R07-P01', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000240', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000240', '9102', 'F000240');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000240', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 705.81, 18.0978, 39, 705.81, 18.0978, 18.0978, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000240', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000240', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 21, 380.05, 18.0978, 21, 380.05, 18.0978, 18.0978, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000240', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000241', '7890724102417', 'BV-00241', 'N', 'P', 'CAIXA DE GORDURA 200MM', 'CAIXA DE GORDURA 200MM - CAIXAS E RALOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 12.164, 0.094, 1, 3, '01', '102', '53', '39229000', 0.65, '01', '0002', 1, '', '9102', 'R08-P02', 'HIDROTEC', '', 'HIDRAULICA', 'CAIXAS E RALOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000241', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000241', '9102', 'F000241');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000241', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 62, 1358.85, 21.917, 62, 1358.85, 21.917, 21.917, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000241', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000241', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 40, 876.68, 21.917, 40, 876.68, 21.917, 21.917, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000241', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000242', '7890724202421', 'BV-00242', 'N', 'P', 'LUMINARIA SOBREPOR 9W', 'LUMINARIA SOBREPOR 9W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 16.298, 0.118, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R09-P03', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000242', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000242', '9103', 'F000242');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000242', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 105, 2619.62, 24.9488, 105, 2619.62, 24.9488, 24.9488, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000242', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000242', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 374.23, 24.9488, 15, 374.23, 24.9488, 24.9488, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000242', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000243', '7890724302435', 'BV-00243', 'N', 'P', 'LUMINARIA SOBREPOR 18W', 'LUMINARIA SOBREPOR 18W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 17.311, 0.33, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R01-P04', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000243', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000243', '9103', 'F000243');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000243', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 102, 3202.47, 31.3968, 102, 3202.47, 31.3968, 31.3968, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000243', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000243', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 596.54, 31.3968, 19, 596.54, 31.3968, 31.3968, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000243', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000244', '7890724402449', 'BV-00244', 'N', 'P', 'LUMINARIA SOBREPOR 24W', 'LUMINARIA SOBREPOR 24W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 12.108, 0.491, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R02-P05', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000244', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000244', '9103', 'F000244');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000244', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 76, 3768.66, 49.5876, 76, 3768.66, 49.5876, 49.5876, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000244', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000244', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 0, 0, 49.5876, 0, 0, 49.5876, 49.5876, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000244', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000245', '7890724502453', 'BV-00245', 'N', 'P', 'LUMINARIA SOBREPOR 36W', 'LUMINARIA SOBREPOR 36W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 12.336, 0.167, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R03-P01', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000245', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000245', '9103', 'F000245');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000245', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 0, 0, 45.4956, 0, 0, 45.4956, 45.4956, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000245', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000245', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 272.97, 45.4956, 6, 272.97, 45.4956, 45.4956, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000245', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000246', '7890724602467', 'BV-00246', 'N', 'P', 'PLAFON LED 9W', 'PLAFON LED 9W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 9.254, 0.44, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R04-P02', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000246', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000246', '9103', 'F000246');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000246', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 101, 2355.76, 23.3244, 101, 2355.76, 23.3244, 23.3244, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000246', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000246', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 24, 559.79, 23.3244, 24, 559.79, 23.3244, 23.3244, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000246', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000247', '7890724702471', 'BV-00247', 'N', 'P', 'PLAFON LED 18W', 'PLAFON LED 18W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 8.894, 0.318, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R05-P03', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000247', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000247', '9103', 'F000247');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000247', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 70, 1975.57, 28.2224, 70, 1975.57, 28.2224, 28.2224, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000247', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000247', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 903.12, 28.2224, 32, 903.12, 28.2224, 28.2224, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000247', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000248', '7890724802485', 'BV-00248', 'N', 'P', 'PLAFON LED 24W', 'PLAFON LED 24W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 0.432, 0.281, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R06-P04', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000248', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000248', '9103', 'F000248');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000248', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 41, 1739.49, 42.4266, 41, 1739.49, 42.4266, 42.4266, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000248', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000248', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 339.41, 42.4266, 8, 339.41, 42.4266, 42.4266, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000248', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000249', '7890724902499', 'BV-00249', 'N', 'P', 'PLAFON LED 36W', 'PLAFON LED 36W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 18.353, 0.014, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R07-P05', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000249', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000249', '9103', 'F000249');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000249', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 849.21, 49.9534, 17, 849.21, 49.9534, 49.9534, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000249', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000249', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 349.67, 49.9534, 7, 349.67, 49.9534, 49.9534, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000249', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000250', '7890725002501', 'BV-00250', 'N', 'P', 'REFLETOR LED 9W', 'REFLETOR LED 9W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 7.237, 0.151, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R08-P01', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000250', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000250', '9103', 'F000250');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000250', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 16, 427.75, 26.7344, 16, 427.75, 26.7344, 26.7344, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000250', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000250', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 668.36, 26.7344, 25, 668.36, 26.7344, 26.7344, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000250', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000251', '7890725102515', 'BV-00251', 'N', 'P', 'REFLETOR LED 18W', 'REFLETOR LED 18W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 1.597, 0.363, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R09-P02', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000251', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000251', '9103', 'F000251');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000251', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 111, 4118.19, 37.1008, 111, 4118.19, 37.1008, 37.1008, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000251', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000251', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 1187.23, 37.1008, 32, 1187.23, 37.1008, 37.1008, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000251', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000252', '7890725202529', 'BV-00252', 'N', 'P', 'REFLETOR LED 24W', 'REFLETOR LED 24W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 7.967, 0.136, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R01-P03', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000252', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000252', '9103', 'F000252');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000252', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 34, 1746.9, 51.3794, 34, 1746.9, 51.3794, 51.3794, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000252', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000252', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 1490, 51.3794, 29, 1490, 51.3794, 51.3794, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000252', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000253', '7890725302533', 'BV-00253', 'N', 'P', 'REFLETOR LED 36W', 'REFLETOR LED 36W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 18.219, 0.087, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R02-P04', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000253', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000253', '9103', 'F000253');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000253', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 53, 3160.15, 59.6254, 53, 3160.15, 59.6254, 59.6254, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000253', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000253', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 25, 1490.63, 59.6254, 25, 1490.63, 59.6254, 59.6254, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000253', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000254', '7890725402547', 'BV-00254', 'N', 'P', 'ARANDELA 9W', 'ARANDELA 9W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 22.992, 0.285, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R03-P05', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000254', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000254', '9103', 'F000254');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000254', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 349.08, 29.0904, 12, 349.08, 29.0904, 29.0904, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000254', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000254', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 1047.25, 29.0904, 36, 1047.25, 29.0904, 29.0904, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000254', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000255', '7890725502551', 'BV-00255', 'N', 'P', 'ARANDELA 18W', 'ARANDELA 18W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 23.302, 0.013, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R04-P01', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000255', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000255', '9103', 'F000255');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000255', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 35, 1110.39, 31.7254, 35, 1110.39, 31.7254, 31.7254, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000255', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000255', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 1046.94, 31.7254, 33, 1046.94, 31.7254, 31.7254, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000255', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000256', '7890725602565', 'BV-00256', 'N', 'P', 'ARANDELA 24W', 'ARANDELA 24W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 10.566, 0.139, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R05-P02', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000256', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000256', '9103', 'F000256');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000256', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 61, 2214.74, 36.3072, 61, 2214.74, 36.3072, 36.3072, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000256', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000256', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 14, 508.3, 36.3072, 14, 508.3, 36.3072, 36.3072, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000256', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000257', '7890725702579', 'BV-00257', 'N', 'P', 'ARANDELA 36W', 'ARANDELA 36W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 2.967, 0.46, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R06-P03', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000257', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000257', '9103', 'F000257');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000257', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 41, 2451.25, 59.7866, 41, 2451.25, 59.7866, 59.7866, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000257', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000257', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 1614.24, 59.7866, 27, 1614.24, 59.7866, 59.7866, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000257', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000258', '7890725802583', 'BV-00258', 'N', 'P', 'FITA LED 9W', 'FITA LED 9W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 17.898, 0.417, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R07-P04', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000258', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000258', '9103', 'F000258');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000258', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 64, 1859.01, 29.047, 64, 1859.01, 29.047, 29.047, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000258', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000258', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 551.89, 29.047, 19, 551.89, 29.047, 29.047, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000258', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000259', '7890725902597', 'BV-00259', 'N', 'P', 'FITA LED 18W', 'FITA LED 18W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 23.324, 0.103, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R08-P05', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000259', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000259', '9103', 'F000259');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000259', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 106, 3656.66, 34.4968, 106, 3656.66, 34.4968, 34.4968, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000259', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000259', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 241.48, 34.4968, 7, 241.48, 34.4968, 34.4968, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000259', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000260', '7890726002609', 'BV-00260', 'N', 'P', 'FITA LED 24W', 'FITA LED 24W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 3.289, 0.358, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R09-P01', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000260', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000260', '9103', 'F000260');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000260', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 33, 1141.05, 34.5774, 33, 1141.05, 34.5774, 34.5774, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000260', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000260', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 1002.74, 34.5774, 29, 1002.74, 34.5774, 34.5774, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000260', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000261', '7890726102613', 'BV-00261', 'N', 'P', 'FITA LED 36W', 'FITA LED 36W - ILUMINACAO', 'UN', 'F', 0, 18, 'N', 0, '060', 1, 15.603, 0.462, 1, 3, '01', '500', '53', '94051093', 0.65, '01', '0003', 1, '', '9103', 'R01-P02', 'ELETROLUZ', '', 'ELETRICA', 'ILUMINACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000261', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000261', '9103', 'F000261');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000261', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 1, 57.02, 57.0152, 1, 57.02, 57.0152, 57.0152, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000261', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000261', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 1, 57.02, 57.0152, 1, 57.02, 57.0152, 57.0152, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000261', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000262', '7890726202627', 'BV-00262', 'N', 'P', 'BLOCO DE CONCRETO 9X19X39', 'BLOCO DE CONCRETO 9X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.76, 0.437, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R02-P03', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000262', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000262', '9106', 'F000262');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000262', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 59, 128.4, 2.1762, 59, 128.4, 2.1762, 2.1762, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000262', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000262', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 12, 26.11, 2.1762, 12, 26.11, 2.1762, 2.1762, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000262', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000263', '7890726302631', 'BV-00263', 'N', 'P', 'BLOCO DE CONCRETO 14X19X39', 'BLOCO DE CONCRETO 14X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 1.03, 0.283, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R03-P04', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000263', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000263', '9106', 'F000263');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000263', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 5, 13.33, 2.666, 5, 13.33, 2.666, 2.666, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000263', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000263', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 1, 2.67, 2.666, 1, 2.67, 2.666, 2.666, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000263', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000264', '7890726402645', 'BV-00264', 'N', 'P', 'BLOCO DE CONCRETO 19X19X39', 'BLOCO DE CONCRETO 19X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 13.601, 0.051, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R04-P05', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000264', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000264', '9106', 'F000264');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000264', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 116, 455.25, 3.9246, 116, 455.25, 3.9246, 3.9246, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000264', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000264', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 36, 141.29, 3.9246, 36, 141.29, 3.9246, 3.9246, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000264', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000265', '7890726502659', 'BV-00265', 'N', 'P', 'TIJOLO BAIANO 9X19X39', 'TIJOLO BAIANO 9X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 7.893, 0.266, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R05-P01', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000265', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000265', '9106', 'F000265');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000265', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 80, 157.73, 1.9716, 80, 157.73, 1.9716, 1.9716, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000265', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000265', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 4, 7.89, 1.9716, 4, 7.89, 1.9716, 1.9716, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000265', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000266', '7890726602663', 'BV-00266', 'N', 'P', 'TIJOLO BAIANO 14X19X39', 'TIJOLO BAIANO 14X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 12.904, 0.415, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R06-P02', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000266', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000266', '9106', 'F000266');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000266', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 105, 303.37, 2.8892, 105, 303.37, 2.8892, 2.8892, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000266', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000266', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 1, 2.89, 2.8892, 1, 2.89, 2.8892, 2.8892, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000266', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000267', '7890726702677', 'BV-00267', 'N', 'P', 'TIJOLO BAIANO 19X19X39', 'TIJOLO BAIANO 19X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 8.608, 0.314, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R07-P03', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000267', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000267', '9106', 'F000267');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000267', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 118, 468.22, 3.968, 118, 468.22, 3.968, 3.968, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000267', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000267', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 6, 23.81, 3.968, 6, 23.81, 3.968, 3.968, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000267', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000268', '7890726802681', 'BV-00268', 'N', 'P', 'TIJOLO MACICO 9X19X39', 'TIJOLO MACICO 9X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 21.109, 0.18, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R08-P04', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000268', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000268', '9106', 'F000268');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000268', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 2, 3.62, 1.8104, 2, 3.62, 1.8104, 1.8104, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000268', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000268', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 14.48, 1.8104, 8, 14.48, 1.8104, 1.8104, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000268', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000269', '7890726902695', 'BV-00269', 'N', 'P', 'TIJOLO MACICO 14X19X39', 'TIJOLO MACICO 14X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 20.419, 0.032, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R09-P05', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000269', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000269', '9106', 'F000269');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000269', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 118, 326.29, 2.7652, 118, 326.29, 2.7652, 2.7652, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000269', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000269', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 3, 8.3, 2.7652, 3, 8.3, 2.7652, 2.7652, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000269', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000270', '7890727002707', 'BV-00270', 'N', 'P', 'TIJOLO MACICO 19X19X39', 'TIJOLO MACICO 19X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 16.443, 0.403, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R01-P01', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000270', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000270', '9106', 'F000270');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000270', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 87, 303.68, 3.4906, 87, 303.68, 3.4906, 3.4906, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000270', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000270', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 0, 0, 3.4906, 0, 0, 3.4906, 3.4906, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000270', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000271', '7890727102711', 'BV-00271', 'N', 'P', 'CANALETA DE CONCRETO 9X19X39', 'CANALETA DE CONCRETO 9X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 22.908, 0.093, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R02-P02', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000271', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000271', '9106', 'F000271');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000271', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 15, 29.2, 1.9468, 15, 29.2, 1.9468, 1.9468, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000271', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000271', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 5, 9.73, 1.9468, 5, 9.73, 1.9468, 1.9468, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000271', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000272', '7890727202725', 'BV-00272', 'N', 'P', 'CANALETA DE CONCRETO 14X19X39', 'CANALETA DE CONCRETO 14X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 17.287, 0.064, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R03-P03', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000272', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000272', '9106', 'F000272');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000272', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 18.85, 2.356, 8, 18.85, 2.356, 2.356, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000272', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000272', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 32, 75.39, 2.356, 32, 75.39, 2.356, 2.356, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000272', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000273', '7890727302739', 'BV-00273', 'N', 'P', 'CANALETA DE CONCRETO 19X19X39', 'CANALETA DE CONCRETO 19X19X39 - BLOCOS E TIJOLOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.196, 0.134, 1, 3, '01', '102', '53', '68101100', 0.65, '01', '0006', 1, '', '9106', 'R04-P04', 'BASICON', '', 'MATERIAL BASICO', 'BLOCOS E TIJOLOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000273', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000273', '9106', 'F000273');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000273', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 104.14, 4.0052, 26, 104.14, 4.0052, 4.0052, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000273', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000273', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 22, 88.11, 4.0052, 22, 88.11, 4.0052, 4.0052, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000273', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000274', '7890727402743', 'BV-00274', 'N', 'P', 'VERNIZ MARITIMO 0,9L', 'VERNIZ MARITIMO 0,9L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 14.921, 0.324, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R05-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000274', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000274', '9104', 'F000274');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000274', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 115, 2617.42, 22.7602, 115, 2617.42, 22.7602, 22.7602, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000274', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000274', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 3, 68.28, 22.7602, 3, 68.28, 22.7602, 22.7602, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000274', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000275', '7890727502757', 'BV-00275', 'N', 'P', 'VERNIZ MARITIMO 3,6L', 'VERNIZ MARITIMO 3,6L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 13.012, 0.314, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R06-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000275', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000275', '9104', 'F000275');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000275', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 98, 3163.17, 32.2772, 98, 3163.17, 32.2772, 32.2772, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000275', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000275', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 225.94, 32.2772, 7, 225.94, 32.2772, 32.2772, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000275', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000276', '7890727602761', 'BV-00276', 'N', 'P', 'VERNIZ MARITIMO 5L', 'VERNIZ MARITIMO 5L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 1.338, 0.19, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R07-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000276', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000276', '9104', 'F000276');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000276', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 7, 259.62, 37.0884, 7, 259.62, 37.0884, 37.0884, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000276', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000276', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 28, 1038.48, 37.0884, 28, 1038.48, 37.0884, 37.0884, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000276', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000277', '7890727702775', 'BV-00277', 'N', 'P', 'AGUARRAS 0,9L', 'AGUARRAS 0,9L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 12.875, 0.237, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R08-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000277', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000277', '9104', 'F000277');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000277', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 31, 809.16, 26.102, 31, 809.16, 26.102, 26.102, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000277', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000277', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 756.96, 26.102, 29, 756.96, 26.102, 26.102, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000277', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000278', '7890727802789', 'BV-00278', 'N', 'P', 'AGUARRAS 3,6L', 'AGUARRAS 3,6L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 10.061, 0.164, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R09-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000278', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000278', '9104', 'F000278');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000278', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 48, 1915.65, 39.9094, 48, 1915.65, 39.9094, 39.9094, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000278', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000278', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 1197.28, 39.9094, 30, 1197.28, 39.9094, 39.9094, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000278', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000279', '7890727902793', 'BV-00279', 'N', 'P', 'AGUARRAS 5L', 'AGUARRAS 5L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 0.193, 0.143, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R01-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000279', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000279', '9104', 'F000279');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000279', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 102, 4675.97, 45.8428, 102, 4675.97, 45.8428, 45.8428, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000279', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000279', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 458.43, 45.8428, 10, 458.43, 45.8428, 45.8428, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000279', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000280', '7890728002805', 'BV-00280', 'N', 'P', 'THINNER 0,9L', 'THINNER 0,9L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 12.524, 0.111, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R02-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000280', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000280', '9104', 'F000280');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000280', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 78, 1836.71, 23.5476, 78, 1836.71, 23.5476, 23.5476, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000280', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000280', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 30, 706.43, 23.5476, 30, 706.43, 23.5476, 23.5476, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000280', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000281', '7890728102819', 'BV-00281', 'N', 'P', 'THINNER 3,6L', 'THINNER 3,6L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 23.381, 0.275, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R03-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000281', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000281', '9104', 'F000281');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000281', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 333.75, 33.3746, 10, 333.75, 33.3746, 33.3746, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000281', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000281', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 5, 166.87, 33.3746, 5, 166.87, 33.3746, 33.3746, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000281', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000282', '7890728202823', 'BV-00282', 'N', 'P', 'THINNER 5L', 'THINNER 5L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 19.226, 0.416, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R04-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000282', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000282', '9104', 'F000282');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000282', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 29, 1085.45, 37.4294, 29, 1085.45, 37.4294, 37.4294, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000282', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000282', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 636.3, 37.4294, 17, 636.3, 37.4294, 37.4294, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000282', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000283', '7890728302837', 'BV-00283', 'N', 'P', 'SELADORA PARA MADEIRA 0,9L', 'SELADORA PARA MADEIRA 0,9L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 1.779, 0.054, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R05-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000283', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000283', '9104', 'F000283');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000283', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 242.59, 30.3242, 8, 242.59, 30.3242, 30.3242, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000283', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000283', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 26, 788.43, 30.3242, 26, 788.43, 30.3242, 30.3242, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000283', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000284', '7890728402841', 'BV-00284', 'N', 'P', 'SELADORA PARA MADEIRA 3,6L', 'SELADORA PARA MADEIRA 3,6L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 17.655, 0.182, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R06-P05', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000284', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000284', '9104', 'F000284');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000284', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 95, 2761.82, 29.0718, 95, 2761.82, 29.0718, 29.0718, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000284', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000284', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 34, 988.44, 29.0718, 34, 988.44, 29.0718, 29.0718, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000284', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000285', '7890728502855', 'BV-00285', 'N', 'P', 'SELADORA PARA MADEIRA 5L', 'SELADORA PARA MADEIRA 5L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 24.861, 0.419, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R07-P01', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000285', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000285', '9104', 'F000285');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000285', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 17, 626.6, 36.859, 17, 626.6, 36.859, 36.859, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000285', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000285', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 5, 184.3, 36.859, 5, 184.3, 36.859, 36.859, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000285', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000286', '7890728602869', 'BV-00286', 'N', 'P', 'STAIN IMPREGNANTE 0,9L', 'STAIN IMPREGNANTE 0,9L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 19.741, 0.118, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R08-P02', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000286', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000286', '9104', 'F000286');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000286', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 753.12, 20.3546, 37, 753.12, 20.3546, 20.3546, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000286', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000286', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 34, 692.06, 20.3546, 34, 692.06, 20.3546, 20.3546, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000286', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000287', '7890728702873', 'BV-00287', 'N', 'P', 'STAIN IMPREGNANTE 3,6L', 'STAIN IMPREGNANTE 3,6L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 1.105, 0.265, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R09-P03', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000287', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000287', '9104', 'F000287');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000287', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 64, 2357.39, 36.8342, 64, 2357.39, 36.8342, 36.8342, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000287', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000287', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 37, 1362.87, 36.8342, 37, 1362.87, 36.8342, 36.8342, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000287', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000288', '7890728802887', 'BV-00288', 'N', 'P', 'STAIN IMPREGNANTE 5L', 'STAIN IMPREGNANTE 5L - VERNIZES E SOLVENTES', 'LT', 'F', 0, 18, 'N', 0, '060', 1, 22.567, 0.261, 1, 3, '01', '500', '53', '32089010', 0.65, '01', '0004', 1, '', '9104', 'R01-P04', 'ARCO-IRIS TINTAS', '', 'TINTAS', 'VERNIZES E SOLVENTES', 'LT', 'LT', 'LT');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000288', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000288', '9104', 'F000288');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000288', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 101, 3754.7, 37.1752, 101, 3754.7, 37.1752, 37.1752, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000288', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000288', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 4, 148.7, 37.1752, 4, 148.7, 37.1752, 37.1752, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000288', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000289', '7890728902891', 'BV-00289', 'N', 'P', 'ASPERSOR 1/2', 'ASPERSOR 1/2 - IRRIGACAO', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 9.911, 0.487, 1, 3, '01', '102', '53', '84248221', 0.65, '01', '0007', 1, '', '9107', 'R02-P05', 'VERDEJAR', '', 'JARDINAGEM', 'IRRIGACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000289', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000289', '9107', 'F000289');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000289', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 39, 444.19, 11.3894, 39, 444.19, 11.3894, 11.3894, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000289', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000289', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 27, 307.51, 11.3894, 27, 307.51, 11.3894, 11.3894, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000289', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000290', '7890729002903', 'BV-00290', 'N', 'P', 'ASPERSOR 3/4', 'ASPERSOR 3/4 - IRRIGACAO', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 1.365, 0.274, 1, 3, '01', '102', '53', '84248221', 0.65, '01', '0007', 1, '', '9107', 'R03-P01', 'VERDEJAR', '', 'JARDINAGEM', 'IRRIGACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000290', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000290', '9107', 'F000290');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000290', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 94, 1656.9, 17.6266, 94, 1656.9, 17.6266, 17.6266, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000290', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000290', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 40, 705.06, 17.6266, 40, 705.06, 17.6266, 17.6266, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000290', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000291', '7890729102917', 'BV-00291', 'S', 'P', 'CONECTOR ENGATE RAPIDO 1/2', 'CONECTOR ENGATE RAPIDO 1/2 - IRRIGACAO', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 20.347, 0.26, 1, 3, '01', '102', '53', '84248221', 0.65, '01', '0007', 1, '', '9107', 'R04-P02', 'VERDEJAR', '', 'JARDINAGEM', 'IRRIGACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000291', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000291', '9107', 'F000291');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000291', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 45, 553.26, 12.2946, 45, 553.26, 12.2946, 12.2946, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000291', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000291', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 13, 159.83, 12.2946, 13, 159.83, 12.2946, 12.2946, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000291', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000292', '7890729202921', 'BV-00292', 'N', 'P', 'CONECTOR ENGATE RAPIDO 3/4', 'CONECTOR ENGATE RAPIDO 3/4 - IRRIGACAO', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 14.681, 0.434, 1, 3, '01', '102', '53', '84248221', 0.65, '01', '0007', 1, '', '9107', 'R05-P03', 'VERDEJAR', '', 'JARDINAGEM', 'IRRIGACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000292', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000292', '9107', 'F000292');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000292', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 10, 150.35, 15.035, 10, 150.35, 15.035, 15.035, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000292', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000292', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 40, 601.4, 15.035, 40, 601.4, 15.035, 15.035, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000292', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000293', '7890729302935', 'BV-00293', 'N', 'P', 'TEMPORIZADOR DE IRRIGACAO 1/2', 'TEMPORIZADOR DE IRRIGACAO 1/2 - IRRIGACAO', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 17.484, 0.146, 1, 3, '01', '102', '53', '84248221', 0.65, '01', '0007', 1, '', '9107', 'R06-P04', 'VERDEJAR', '', 'JARDINAGEM', 'IRRIGACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000293', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000293', '9107', 'F000293');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000293', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 84, 1218.67, 14.508, 84, 1218.67, 14.508, 14.508, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000293', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000293', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 3, 43.52, 14.508, 3, 43.52, 14.508, 14.508, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000293', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000294', '7890729402949', 'BV-00294', 'N', 'P', 'TEMPORIZADOR DE IRRIGACAO 3/4', 'TEMPORIZADOR DE IRRIGACAO 3/4 - IRRIGACAO', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 10.958, 0.485, 1, 3, '01', '102', '53', '84248221', 0.65, '01', '0007', 1, '', '9107', 'R07-P05', 'VERDEJAR', '', 'JARDINAGEM', 'IRRIGACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000294', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000294', '9107', 'F000294');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000294', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 18, 374.64, 20.8134, 18, 374.64, 20.8134, 20.8134, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000294', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000294', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 19, 395.45, 20.8134, 19, 395.45, 20.8134, 20.8134, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000294', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000295', '7890729502953', 'BV-00295', 'N', 'P', 'GOTEJADOR 1/2', 'GOTEJADOR 1/2 - IRRIGACAO', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 8.203, 0.305, 1, 3, '01', '102', '53', '84248221', 0.65, '01', '0007', 1, '', '9107', 'R08-P01', 'VERDEJAR', '', 'JARDINAGEM', 'IRRIGACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000295', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000295', '9107', 'F000295');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000295', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 49, 699.35, 14.2724, 49, 699.35, 14.2724, 14.2724, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000295', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000295', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 40, 570.9, 14.2724, 40, 570.9, 14.2724, 14.2724, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000295', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000296', '7890729602967', 'BV-00296', 'N', 'P', 'GOTEJADOR 3/4', 'GOTEJADOR 3/4 - IRRIGACAO', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 7.449, 0.334, 1, 3, '01', '102', '53', '84248221', 0.65, '01', '0007', 1, '', '9107', 'R09-P02', 'VERDEJAR', '', 'JARDINAGEM', 'IRRIGACAO', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000296', 'N', 10);

-- FORNPROD
INSERT INTO "FORNPROD" ("Codigo do Item", "Codigo Fornecedor", "Referencia Fornecedor") VALUES ('0000000296', '9107', 'F000296');

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000296', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 76, 1488.99, 19.592, 76, 1488.99, 19.592, 19.592, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000296', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000296', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 8, 156.74, 19.592, 8, 156.74, 19.592, 19.592, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000296', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000297', '', 'BV-00297', 'N', 'C', 'CORTE DE VIDRO SOB MEDIDA', 'CORTE DE VIDRO SOB MEDIDA - SERVICOS', 'SV', 'S', 0, 0, 'T', 5, '041', 0, 0, 0, 1, 3, '01', '', '53', '', 0.65, '01', '', 1, '', '', '', '', '', 'SERVICOS', 'SERVICOS', 'SV', 'SV', 'SV');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000297', 'S', 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000298', '', 'BV-00298', 'N', 'C', 'CORTE DE CHAPA MDF', 'CORTE DE CHAPA MDF - SERVICOS', 'SV', 'S', 0, 0, 'T', 5, '041', 0, 0, 0, 1, 3, '01', '', '53', '', 0.65, '01', '', 1, '', '', '', '', '', 'SERVICOS', 'SERVICOS', 'SV', 'SV', 'SV');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000298', 'S', 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000299', '', 'BV-00299', 'N', 'C', 'MONTAGEM DE FECHADURA', 'MONTAGEM DE FECHADURA - SERVICOS', 'SV', 'S', 0, 0, 'T', 5, '041', 0, 0, 0, 1, 3, '01', '', '53', '', 0.65, '01', '', 1, '', '', '', '', '', 'SERVICOS', 'SERVICOS', 'SV', 'SV', 'SV');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000299', 'S', 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000300', '', 'BV-00300', 'N', 'C', 'COPIA DE CHAVE', 'COPIA DE CHAVE - SERVICOS', 'SV', 'S', 0, 0, 'T', 5, '041', 0, 0, 0, 1, 3, '01', '', '53', '', 0.65, '01', '', 1, '', '', '', '', '', 'SERVICOS', 'SERVICOS', 'SV', 'SV', 'SV');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000300', 'S', 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000301', '', 'BV-00301', 'N', 'C', 'MISTURA DE TINTA NO SISTEMA', 'MISTURA DE TINTA NO SISTEMA - SERVICOS', 'SV', 'S', 0, 0, 'T', 5, '041', 0, 0, 0, 1, 3, '01', '', '53', '', 0.65, '01', '', 1, '', '', '', '', '', 'SERVICOS', 'SERVICOS', 'SV', 'SV', 'SV');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000301', 'S', 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000302', '', 'BV-00302', 'N', 'C', 'ENTREGA EM DOMICILIO', 'ENTREGA EM DOMICILIO - SERVICOS', 'SV', 'S', 0, 0, 'T', 5, '041', 0, 0, 0, 1, 3, '01', '', '53', '', 0.65, '01', '', 1, '', '', '', '', '', 'SERVICOS', 'SERVICOS', 'SV', 'SV', 'SV');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000302', 'S', 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000900', '', 'BV-00900', 'N', 'D', 'CORTE SOB MEDIDA', 'CORTE SOB MEDIDA - DIVERSOS', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 0, 0, 1, 3, '01', '102', '53', '00000000', 0.65, '01', '', 1, '', '', '', '', '', 'DIVERSOS', 'DIVERSOS', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000900', 'S', 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000303', '7890900100015', 'BV-00303', 'N', 'P', 'PORCA SEXTAVADA ZINCADA M10 CX100', 'PORCA SEXTAVADA ZINCADA M10 CX100', 'CX', 'T', 0, 18, 'N', 0, '000', 1, 3.052, 0, 1, 7.6, '01', '102', '50', '73181600', 1.65, '01', '0001', 1, '', '9101', '', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'CX', 'CX', 'CX');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000303', 'N', 10);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000303', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 50, 3100, 62, 50, 3100, 62, 62, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000303', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000303', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 50, 3100, 62, 50, 3100, 62, 62, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000303', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000304', '7890900200029', 'BV-00304', 'N', 'P', 'TELHA FIBROCIMENTO 2,44X1,10M', 'TELHA FIBROCIMENTO 2,44X1,10M', 'UN', 'T', 20, 12, 'N', 0, '020', 1, 0.34, 0, 1, 7.6, '01', '102', '53', '73181600', 1.65, '01', '0001', 1, '', '9101', '', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000304', 'N', 10);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000304', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 50, 1550, 31, 50, 1550, 31, 31, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000304', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000304', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 50, 1550, 31, 50, 1550, 31, 31, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000304', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000305', '7890900300033', 'BV-00305', 'N', 'P', 'LIXA PARA MASSA GRAO 120', 'LIXA PARA MASSA GRAO 120', 'UN', 'T', 0, 18, 'N', 0, '000', 1, 7.513, 0, 1, 0, '01', '102', '53', '73181600', 0, '01', '0001', 1, '', '9101', '', 'FORTEX', '', 'FERRAGENS', 'FIXADORES', 'UN', 'UN', 'UN');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000305', 'N', 10);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0001', '0000000305', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 50, 1033.23, 20.6646, 50, 1033.23, 20.6646, 20.6646, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0001', '0000000305', 5, 200, 10, 0, 0);

-- SDESTQ
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia", "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual", "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao") VALUES ('0002', '0000000305', strftime('%Y', 'now', 'localtime', 'start of month', '+0 months'), strftime('%m', 'now', 'localtime', 'start of month', '+0 months'), 50, 1033.23, 20.6646, 50, 1033.23, 20.6646, 20.6646, '2026-10-05', '');

-- ESTQPRM
INSERT INTO "ESTQPRM" ("Codigo da Empresa", "Codigo do Item", "Estoque Minimo", "Estoque Maximo", "Ponto de Reposicao", "Quantidade Comprada", "Quantidade Empenhada") VALUES ('0002', '0000000305', 5, 200, 10, 0, 0);

-- ITENS
INSERT INTO "ITENS" ("Codigo do Item", "Codigo de Barras", "Referencia", "Inativo", "Tipo do Item", "Descricao do Item", "Descricao Complementar", "Unidade Fiscal", "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido", "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN", "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST", "Codigo da Marca", "Fator Conversao Embalagem", "Codigo da Grade", "Codigo Fornecedor", "Localizacao", "Descricao da Marca", "Observacao", "Descricao da Familia", "Descricao do Grupo", "Unidade Embalagem", "Unidade Interna", "Unidade Entrada") VALUES ('0000000306', '', 'BV-00306', 'N', 'C', 'INSTALACAO DE FECHADURA', 'INSTALACAO DE FECHADURA', 'SV', 'S', 0, 0, 'T', 5, '041', 0, 0, 0, 1, 3, '01', '', '53', '', 0.65, '01', '', 1, '', '', '', '', '', 'SERVICOS', 'SERVICOS', 'SV', 'SV', 'SV');

-- ITEN_COM
INSERT INTO "ITEN_COM" ("Codigo do Item", "Edita Descricao do Item", "Desconto Maximo") VALUES ('0000000306', 'S', 0);

-- The month rows of the next eleven months start from the balance of the current one.
INSERT INTO "SDESTQ" ("Codigo da Empresa", "Codigo do Item", "Ano Referencia", "Mes Referencia",
    "Saldo Inicial", "Custo Total Inicial", "Ultimo Custo Inicial", "Saldo Atual", "Custo Total Atual",
    "Ultimo Custo Atual", "Preco de Custo", "Data do Preco de Custo", "Situacao")
  WITH RECURSIVE m(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM m WHERE k < 11)
  SELECT s."Codigo da Empresa", s."Codigo do Item",
    strftime('%Y', 'now', 'localtime', 'start of month', '+' || m.k || ' months'),
    strftime('%m', 'now', 'localtime', 'start of month', '+' || m.k || ' months'),
    s."Saldo Atual", s."Custo Total Atual", s."Ultimo Custo Atual", s."Saldo Atual", s."Custo Total Atual",
    s."Ultimo Custo Atual", s."Preco de Custo", s."Data do Preco de Custo", s."Situacao"
  FROM "SDESTQ" s, m
  WHERE s."Ano Referencia" = strftime('%Y', 'now', 'localtime')
    AND s."Mes Referencia" = strftime('%m', 'now', 'localtime');
