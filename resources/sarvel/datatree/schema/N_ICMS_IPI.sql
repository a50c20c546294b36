-- Tables of alias N_ICMS_IPI: file Sistemas/ICMS_IPI/dados.db of the data tree.
-- Each statement ends at the first line that ends with a semicolon. Table names are
-- unqualified: the statements run on the alias file itself, with the PTBR collation.

-- No table of the counter-sale program lives in this alias. The file exists so that
-- the alias can be attached like the others.
