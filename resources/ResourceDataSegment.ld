/* The files of the compiled resource trees in a load segment of their own.

   A look-up of any resource reads the trees' tables, never the files in
   them; in one mapping with the tables, a fault on a table maps whole
   page-cache folios of the files (the fonts) around it. An unused page on
   either side of the files keeps them out of the segments before and after,
   so that the loader maps them on their own.

   Each tree's files are the array qt_resource_data of its object, in a
   section of its own when the object is compiled with -fdata-sections. */
SECTIONS
{
  . = ALIGN(CONSTANT (MAXPAGESIZE)) + CONSTANT (MAXPAGESIZE);
  .rodata.resource_files : { *(.rodata._ZL16qt_resource_data) }
  . = ALIGN(CONSTANT (MAXPAGESIZE)) + CONSTANT (MAXPAGESIZE);
}
INSERT AFTER .rodata;
