#pragma once
// What the courses tell the sites' queries (data/tables/UsedSites.h, `CoursSites`): the current
// course's own site, its rooms with their links and presence weeks, its weeks, the site of a room
// (its own or its room group's) and the courses of a selection made current one by one. Installed
// when the course-resource links start, removed when they end.

void InstallerSitesCours();
void RetirerSitesCours();
