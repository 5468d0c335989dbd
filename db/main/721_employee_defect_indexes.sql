-- The employee defect table is filled from each work element's roles: the
-- element index carries the four role columns so the fill reads the index
-- alone (it opens the index it replaces).
CREATE INDEX pro_component_element_roles ON tqvzv_pro_component
    (fqv_wbs_com_act_attribute, fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_act_size,
     fqv_construction_empid, fqv_review_empid, fqv_unittesting_empid, fqv_integration_empid);
DROP INDEX IF EXISTS pro_component_attribute_size;
