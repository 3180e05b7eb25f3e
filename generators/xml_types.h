#pragma once
// The libxml2 node types the generators' XML operations take, named without
// pulling the library's headers into every user of the records.
typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;
typedef struct _xmlNs xmlNs;
