-- The organisation's metrics sum the hours of every project per phase, per
-- project and per work element, and the planned effort per phase; with the
-- figures in the index, each sum reads the index alone.
CREATE INDEX timesheets_phase_hours ON timesheets (ts_description, ts_totaltime);
CREATE INDEX timesheets_element_hours ON timesheets (ts_prjid, ts_module, ts_component, ts_totaltime);
CREATE INDEX eff_dist_phase_pd ON tqvorv_eff_dist (tqvyv_phase, tqvyv_pd);
-- The productivity of an attribute reads the elements built with it.
CREATE INDEX pro_component_act_attribute ON tqvzv_pro_component (fqv_wbs_com_act_attribute);

-- The actual end of a project, beside its planned end; the schedule metrics
-- read it (no window writes it).
ALTER TABLE project ADD COLUMN fqv_zv_prj_act_enddt TEXT;
