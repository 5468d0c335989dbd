-- Three standard phases were seeded under names the task report does not sum
-- ("Project Intiation", "Requirment Analysis", "Post Delivery"), so their tasks
-- printed 0.00 there. Rename them in the phase list and in the estimated tasks,
-- and bring the report rows of those phases up to date.

UPDATE tqvzv_task_master SET fqv_zv_phase = 'Project Initiation'
WHERE fqv_zv_phase = 'Project Intiation' COLLATE NOCASE;
UPDATE tqvzv_task_master SET fqv_zv_phase = 'Requirements Analysis'
WHERE fqv_zv_phase = 'Requirment Analysis' COLLATE NOCASE;
UPDATE tqvzv_task_master SET fqv_zv_phase = 'Post-Delivery'
WHERE fqv_zv_phase = 'Post Delivery' COLLATE NOCASE;

UPDATE tqvzv_task_values SET fqv_zv_phase_name = 'Project Initiation'
WHERE fqv_zv_phase_name = 'Project Intiation' COLLATE NOCASE;
UPDATE tqvzv_task_values SET fqv_zv_phase_name = 'Requirements Analysis'
WHERE fqv_zv_phase_name = 'Requirment Analysis' COLLATE NOCASE;
UPDATE tqvzv_task_values SET fqv_zv_phase_name = 'Post-Delivery'
WHERE fqv_zv_phase_name = 'Post Delivery' COLLATE NOCASE;

UPDATE Report_TaskEstimator SET
    EPI = (SELECT round(total(v.fqv_zv_average), 2) FROM tqvzv_task_values v
           WHERE v.fqv_zv_project_id = Report_TaskEstimator.Project_Id
             AND v.fqv_zv_phase_name = 'Project Initiation'),
    ERA = (SELECT round(total(v.fqv_zv_average), 2) FROM tqvzv_task_values v
           WHERE v.fqv_zv_project_id = Report_TaskEstimator.Project_Id
             AND v.fqv_zv_phase_name = 'Requirements Analysis'),
    EPD = (SELECT round(total(v.fqv_zv_average), 2) FROM tqvzv_task_values v
           WHERE v.fqv_zv_project_id = Report_TaskEstimator.Project_Id
             AND v.fqv_zv_phase_name = 'Post-Delivery');
