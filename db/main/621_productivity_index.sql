-- The productivity of an attribute reads its elements' identity and size
-- from the index alone.
CREATE INDEX pro_component_attribute_size ON tqvzv_pro_component
    (fqv_wbs_com_act_attribute, fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_act_size);
