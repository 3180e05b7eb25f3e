<?xml version="1.0" encoding="UTF-8"?>
<!-- Shows one exported community as a page: its size, wealth and the table of
     its inhabitants by class, race and level, highest levels first. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:vmxml="urn:vellumar:vmxml:1"
    exclude-result-prefixes="vmxml">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
      doctype-public="-//W3C//DTD HTML 4.01//EN"
      doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

  <xsl:template match="/">
    <xsl:variable name="town" select="vmxml:Community-File/vmxml:Population[1]"/>
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title><xsl:value-of select="$town/@Name"/></title>
        <style type="text/css">
          body { font-family: "DejaVu Serif", Georgia, serif; background: #f6f0e1; color: #2b2118; margin: 2em auto; max-width: 46em; }
          h1 { font-variant: small-caps; border-bottom: 3px double #7a4a22; margin-bottom: 0.2em; }
          p.facts { font-style: italic; margin-top: 0.2em; }
          table { border-collapse: collapse; width: 100%; }
          th { background: #7a4a22; color: #f6f0e1; text-align: left; padding: 0.2em 0.5em; }
          td { border-bottom: 1px solid #c8b48c; padding: 0.2em 0.5em; }
          td.number { text-align: right; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="$town/@Name"/></h1>
        <p class="facts">
          <xsl:value-of select="$town/@Community-Size"/>
          <xsl:text> of </xsl:text>
          <xsl:value-of select="$town/@Count"/>
          <xsl:text> inhabitants; wealth limit </xsl:text>
          <xsl:value-of select="$town/@Wealth-Limit"/>
          <xsl:text> gp; classes from "</xsl:text>
          <xsl:value-of select="$town/@Class-Demographic"/>
          <xsl:text>", races from "</xsl:text>
          <xsl:value-of select="$town/@Race-Demographic"/>
          <xsl:text>".</xsl:text>
        </p>
        <table>
          <tr><th>Number</th><th>Class</th><th>Race</th><th>Level</th></tr>
          <xsl:for-each select="$town/vmxml:Population-Roll">
            <xsl:sort select="@Level" data-type="number" order="descending"/>
            <xsl:sort select="@Class"/>
            <tr>
              <td class="number"><xsl:value-of select="@Count"/></td>
              <td><xsl:value-of select="@Class"/></td>
              <td><xsl:value-of select="@Race"/></td>
              <td class="number"><xsl:value-of select="@Level"/></td>
            </tr>
          </xsl:for-each>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
