-- The organisation's productivity per attribute reads every element of the
-- attribute once per project, module and component, in this index's order
-- and without the table.
CREATE INDEX pro_component_attribute_element ON tqvzv_pro_component
    (fqv_wbs_com_act_attribute, fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_act_size);
