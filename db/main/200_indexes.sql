-- Indexes on the columns the windows filter and join by that the first
-- schema lacked: the project and employee of an allocation and the project
-- of the estimate tables that had none. (No index on a name column alone: a
-- list of names read without an order would then come in name order instead
-- of the order the rows were made.)
CREATE INDEX allocation_project ON allocation (fqv_zv_project_id);
CREATE INDEX allocation_employee ON allocation (fqv_zv_empid);
CREATE INDEX tqvzv_vaf_project ON tqvzv_VAF (fqv_zv_projectid);
CREATE INDEX report_objectpoints_project ON Report_ObjectPoints (projectid);
CREATE INDEX tqvzv_tcaf_project ON tqvzv_tcaf (fqv_zv_projectid);
CREATE INDEX report_taskestimator_project ON Report_TaskEstimator (Project_Id);
