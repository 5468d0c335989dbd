-- Function Points: components, value adjustment and the result per project.

-- One row per component; project, module and name identify it.
CREATE TABLE IF NOT EXISTS tqvzv_component (
    fqv_zv_projectid TEXT COLLATE NOCASE,
    fqv_zv_comp_module TEXT COLLATE NOCASE,
    fqv_zv_comp_desc TEXT COLLATE NOCASE,
    fqv_zv_comp_type TEXT COLLATE NOCASE,
    fqv_zv_comp_complexity TEXT COLLATE NOCASE,
    fqv_zv_ftrs INTEGER,
    fqv_zv_dets INTEGER,
    fqv_zv_notes TEXT COLLATE NOCASE,
    fqv_zv_recno INTEGER
);
CREATE INDEX IF NOT EXISTS tqvzv_component_project ON tqvzv_component (fqv_zv_projectid);

-- Degree of influence (0 to 5) of the fourteen general system characteristics.
CREATE TABLE IF NOT EXISTS tqvzv_VAF (
    fqv_zv_projectid TEXT COLLATE NOCASE,
    fqv_zv_data_comm INTEGER NOT NULL DEFAULT 0,
    fqv_zv_distri_data_proc INTEGER NOT NULL DEFAULT 0,
    fqv_zv_performance INTEGER NOT NULL DEFAULT 0,
    fqv_zv_config INTEGER NOT NULL DEFAULT 0,
    fqv_zv_trans_rate INTEGER NOT NULL DEFAULT 0,
    fqv_zv_old INTEGER NOT NULL DEFAULT 0,
    fqv_zv_eue INTEGER NOT NULL DEFAULT 0,
    fqv_zv_ou INTEGER NOT NULL DEFAULT 0,
    fqv_zv_complex_proc INTEGER NOT NULL DEFAULT 0,
    fqv_zv_reuse INTEGER NOT NULL DEFAULT 0,
    fqv_zv_inst_ease INTEGER NOT NULL DEFAULT 0,
    fqv_zv_ops_ease INTEGER NOT NULL DEFAULT 0,
    fqv_zv_multi_sites INTEGER NOT NULL DEFAULT 0,
    fqv_zv_facil_chng INTEGER NOT NULL DEFAULT 0
);

-- What each degree of influence means; fqv_zv_degree orders a
-- characteristic's six texts from 0 to 5.
CREATE TABLE IF NOT EXISTS tqvzv_vaf_aid (
    fqv_zv_gsc TEXT COLLATE NOCASE,
    fqv_zv_desc TEXT COLLATE NOCASE,
    fqv_zv_degree INTEGER
);
INSERT INTO tqvzv_vaf_aid (fqv_zv_gsc, fqv_zv_degree, fqv_zv_desc)
SELECT g, d, t FROM (
              SELECT 1 AS o, 'Data Communications' AS g, 0 AS d, 'Pure batch processing or a stand-alone PC application' AS t
    UNION ALL SELECT 2, 'Data Communications', 1, 'Batch processing with remote data entry or remote printing'
    UNION ALL SELECT 3, 'Data Communications', 2, 'Batch processing with remote data entry and remote printing'
    UNION ALL SELECT 4, 'Data Communications', 3, 'Online data collection or a teleprocessing front end to batch processing or queries'
    UNION ALL SELECT 5, 'Data Communications', 4, 'More than a front end, but the application supports only one type of communication protocol'
    UNION ALL SELECT 6, 'Data Communications', 5, 'More than a front end, and the application supports more than one type of communication protocol'
    UNION ALL SELECT 7, 'Distributed Data Processing', 0, 'The application does not help to transfer data or processing between components of the system'
    UNION ALL SELECT 8, 'Distributed Data Processing', 1, 'The application prepares data for end-user processing on another component of the system'
    UNION ALL SELECT 9, 'Distributed Data Processing', 2, 'Data is prepared for transfer, transferred and processed on another component (not by the end user)'
    UNION ALL SELECT 10, 'Distributed Data Processing', 3, 'Distributed processing and data transfer are online and in one direction only'
    UNION ALL SELECT 11, 'Distributed Data Processing', 4, 'Distributed processing and data transfer are online and in both directions'
    UNION ALL SELECT 12, 'Distributed Data Processing', 5, 'Processing functions are dynamically performed on the most appropriate component of the system'
    UNION ALL SELECT 13, 'Performance', 0, 'No special performance requirements were stated by the user'
    UNION ALL SELECT 14, 'Performance', 1, 'Performance and design requirements were stated and reviewed, but no special actions were required'
    UNION ALL SELECT 15, 'Performance', 2, 'Response time or throughput is critical during peak hours; no special design for CPU use was required'
    UNION ALL SELECT 16, 'Performance', 3, 'Response time or throughput is critical during all business hours; no special design for CPU use was required'
    UNION ALL SELECT 17, 'Performance', 4, 'Stated performance requirements are stringent enough to require performance analysis tasks in design'
    UNION ALL SELECT 18, 'Performance', 5, 'Performance analysis tools were used in design, development and implementation to meet the requirements'
    UNION ALL SELECT 19, 'Heavily Used Configuration', 0, 'No explicit or implicit operational restrictions are included'
    UNION ALL SELECT 20, 'Heavily Used Configuration', 1, 'Operational restrictions exist, but are less restrictive than a typical application; no special effort is needed'
    UNION ALL SELECT 21, 'Heavily Used Configuration', 2, 'Some security or timing considerations are included'
    UNION ALL SELECT 22, 'Heavily Used Configuration', 3, 'Specific processor requirements for a specific piece of the application are included'
    UNION ALL SELECT 23, 'Heavily Used Configuration', 4, 'Stated operation restrictions require special constraints on the application in the central processor'
    UNION ALL SELECT 24, 'Heavily Used Configuration', 5, 'Special constraints on the application are also required in the distributed components of the system'
    UNION ALL SELECT 25, 'Transaction Rate', 0, 'No peak transaction period is anticipated'
    UNION ALL SELECT 26, 'Transaction Rate', 1, 'A peak transaction period (monthly, quarterly, seasonally or annually) is anticipated'
    UNION ALL SELECT 27, 'Transaction Rate', 2, 'A weekly peak transaction period is anticipated'
    UNION ALL SELECT 28, 'Transaction Rate', 3, 'A daily peak transaction period is anticipated'
    UNION ALL SELECT 29, 'Transaction Rate', 4, 'High transaction rates stated by the user require performance analysis tasks in design'
    UNION ALL SELECT 30, 'Transaction Rate', 5, 'High transaction rates require performance analysis tasks and performance analysis tools in design, development and installation'
    UNION ALL SELECT 31, 'Online Data Entry', 0, 'All transactions are processed in batch mode'
    UNION ALL SELECT 32, 'Online Data Entry', 1, '1% to 7% of transactions are interactive data entry'
    UNION ALL SELECT 33, 'Online Data Entry', 2, '8% to 15% of transactions are interactive data entry'
    UNION ALL SELECT 34, 'Online Data Entry', 3, '16% to 23% of transactions are interactive data entry'
    UNION ALL SELECT 35, 'Online Data Entry', 4, '24% to 30% of transactions are interactive data entry'
    UNION ALL SELECT 36, 'Online Data Entry', 5, 'More than 30% of transactions are interactive data entry'
    UNION ALL SELECT 37, 'End-User Efficiency', 0, 'None of the efficiency aids (menus, online help, scrolling, defaults, pop-up windows) are present'
    UNION ALL SELECT 38, 'End-User Efficiency', 1, 'One to three of the efficiency aids are present'
    UNION ALL SELECT 39, 'End-User Efficiency', 2, 'Four to five of the efficiency aids are present'
    UNION ALL SELECT 40, 'End-User Efficiency', 3, 'Six or more of the efficiency aids are present, with no specific user requirements for efficiency'
    UNION ALL SELECT 41, 'End-User Efficiency', 4, 'Six or more of the efficiency aids are present, and stated requirements for end-user efficiency require design tasks for human factors'
    UNION ALL SELECT 42, 'End-User Efficiency', 5, 'Six or more of the efficiency aids are present, and the requirements need special tools and processes to show that the objectives are met'
    UNION ALL SELECT 43, 'Online Update', 0, 'None'
    UNION ALL SELECT 44, 'Online Update', 1, 'Online update of one to three control files is included; the volume of updating is low and recovery is easy'
    UNION ALL SELECT 45, 'Online Update', 2, 'Online update of four or more control files is included; the volume of updating is low and recovery is easy'
    UNION ALL SELECT 46, 'Online Update', 3, 'Online update of major internal logical files is included'
    UNION ALL SELECT 47, 'Online Update', 4, 'Protection against data loss is essential and has been specially designed and programmed in the system'
    UNION ALL SELECT 48, 'Online Update', 5, 'High volumes bring cost considerations into the recovery process; highly automated recovery with minimum operator intervention is included'
    UNION ALL SELECT 49, 'Complex Processing', 0, 'None of these applies: sensitive control or security processing; extensive logical processing; extensive mathematical processing; much exception processing; complex handling of many input and output possibilities'
    UNION ALL SELECT 50, 'Complex Processing', 1, 'Any one of the above applies'
    UNION ALL SELECT 51, 'Complex Processing', 2, 'Any two of the above apply'
    UNION ALL SELECT 52, 'Complex Processing', 3, 'Any three of the above apply'
    UNION ALL SELECT 53, 'Complex Processing', 4, 'Any four of the above apply'
    UNION ALL SELECT 54, 'Complex Processing', 5, 'All five of the above apply'
    UNION ALL SELECT 55, 'Reusability', 0, 'No reusable code'
    UNION ALL SELECT 56, 'Reusability', 1, 'Reusable code is used within the application'
    UNION ALL SELECT 57, 'Reusability', 2, 'Less than 10% of the application considered more than one user''s needs'
    UNION ALL SELECT 58, 'Reusability', 3, '10% or more of the application considered more than one user''s needs'
    UNION ALL SELECT 59, 'Reusability', 4, 'The application was specifically packaged or documented to ease reuse, and is customised by the user at source code level'
    UNION ALL SELECT 60, 'Reusability', 5, 'The application was specifically packaged or documented to ease reuse, and is customised for use by means of user parameter maintenance'
    UNION ALL SELECT 61, 'Installation Ease', 0, 'No special considerations were stated by the user, and no special setup is required for installation'
    UNION ALL SELECT 62, 'Installation Ease', 1, 'No special considerations were stated by the user, but special setup is required for installation'
    UNION ALL SELECT 63, 'Installation Ease', 2, 'Conversion and installation requirements were stated by the user, and conversion and installation guides were provided and tested'
    UNION ALL SELECT 64, 'Installation Ease', 3, 'Conversion and installation requirements were stated, and their impact on the project is considered important'
    UNION ALL SELECT 65, 'Installation Ease', 4, 'In addition to 2, automated conversion and installation tools were provided and tested'
    UNION ALL SELECT 66, 'Installation Ease', 5, 'In addition to 3, automated conversion and installation tools were provided and tested'
    UNION ALL SELECT 67, 'Operational Ease', 0, 'No special operational considerations other than the normal backup procedures were stated by the user'
    UNION ALL SELECT 68, 'Operational Ease', 1, 'Effective start-up, backup and recovery processes were provided, but operator intervention is required'
    UNION ALL SELECT 69, 'Operational Ease', 2, 'Effective start-up, backup and recovery processes were provided, and no operator intervention is required'
    UNION ALL SELECT 70, 'Operational Ease', 3, 'The application minimises the need for tape mounts or media handling'
    UNION ALL SELECT 71, 'Operational Ease', 4, 'The application minimises the need for paper handling'
    UNION ALL SELECT 72, 'Operational Ease', 5, 'The application is designed for unattended operation: no operator action is needed other than to start up or shut down the application'
    UNION ALL SELECT 73, 'Multiple Sites', 0, 'User requirements do not require considering the needs of more than one user or installation site'
    UNION ALL SELECT 74, 'Multiple Sites', 1, 'Needs of multiple sites were considered in the design; the application runs only under identical hardware and software environments'
    UNION ALL SELECT 75, 'Multiple Sites', 2, 'Needs of multiple sites were considered in the design; the application runs only under similar hardware and software environments'
    UNION ALL SELECT 76, 'Multiple Sites', 3, 'Needs of multiple sites were considered in the design; the application runs under different hardware and software environments'
    UNION ALL SELECT 77, 'Multiple Sites', 4, 'Documentation and a support plan are provided and tested to support the application at multiple sites, as in 1 or 2'
    UNION ALL SELECT 78, 'Multiple Sites', 5, 'Documentation and a support plan are provided and tested to support the application at multiple sites, as in 3'
    UNION ALL SELECT 79, 'Facilitate Change', 0, 'None of the following applies: flexible query and report facility for simple, average or complex requests; business control data kept in tables maintained by the user online'
    UNION ALL SELECT 80, 'Facilitate Change', 1, 'A flexible query and report facility for simple requests is provided'
    UNION ALL SELECT 81, 'Facilitate Change', 2, 'A flexible query and report facility for requests of average complexity is provided'
    UNION ALL SELECT 82, 'Facilitate Change', 3, 'A flexible query and report facility for complex requests is provided'
    UNION ALL SELECT 83, 'Facilitate Change', 4, 'Business control data is kept in tables maintained by the user with online interactive processes, but changes take effect only on the next business day'
    UNION ALL SELECT 84, 'Facilitate Change', 5, 'Business control data is kept in tables maintained by the user with online interactive processes, and changes take effect immediately'
)
WHERE NOT EXISTS (SELECT 1 FROM tqvzv_vaf_aid) ORDER BY o;

-- The count, adjustment and effort of each project's estimate. The estimate
-- copy reads the 25 figures by position after the two key columns.
CREATE TABLE IF NOT EXISTS report_fp (
    fqv_zv_recno INTEGER PRIMARY KEY,
    projectid TEXT COLLATE NOCASE,
    eilow INTEGER, eiavg INTEGER, eihigh INTEGER,
    eolow INTEGER, eoavg INTEGER, eohigh INTEGER,
    eqlow INTEGER, eqavg INTEGER, eqhigh INTEGER,
    ilflow INTEGER, ilfavg INTEGER, ilfhigh INTEGER,
    eiflow INTEGER, eifavg INTEGER, eifhigh INTEGER,
    eitotal REAL, eototal REAL, eqtotal REAL, ilftotal REAL, eiftotal REAL,
    T_UnadjFP REAL,
    VAF_Total REAL,
    T_AdjFP REAL,
    FP_PD REAL,
    PerDays REAL,
    fqv_zv_prod_type TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS report_fp_project ON report_fp (projectid);
