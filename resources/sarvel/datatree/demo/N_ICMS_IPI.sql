-- Demo firm, alias N_ICMS_IPI: rows inserted after schema/N_ICMS_IPI.sql.
-- Dates are 'yyyy-MM-dd', a few computed from the day the tree is laid out.

-- No demo rows in this alias.
