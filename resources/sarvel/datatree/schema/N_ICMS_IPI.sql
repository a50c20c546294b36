-- Tables of alias N_ICMS_IPI: file Sistemas/ICMS_IPI/dados.db of the data tree.
-- One statement per line group, each ending with ';' at the end of a line; table names
-- unqualified (run on the alias file itself, with the PTBR collation registered).

-- No table of the counter-sale program lives in this alias; the file exists so that
-- the alias can be attached like the others.
