<?xml version="1.0" encoding="UTF-8"?>
<!-- The spell sheet: per spellcasting class its caster level, spells per day and
     save DCs by spell level, with the spells known or prepared at each level and
     a box to tick per casting; then the domain spells. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:vmxml="urn:vellumar:vmxml:1"
    exclude-result-prefixes="vmxml">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
      doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>

  <xsl:template match="/">
    <html>
      <head>
        <title><xsl:value-of select="//vmxml:Character/@Name"/> - Spells</title>
        <style type="text/css">
          body { font-family: Verdana, Arial, sans-serif; font-size: 10pt; color: #111; background: #fff; margin: 1.5em; }
          h1 { font-size: 16pt; margin: 0 0 0.5em 0; }
          h2 { font-size: 10pt; color: #fff; background: #000; padding: 2px 6px; margin: 1.2em 0 0.3em 0; letter-spacing: 0.1em; }
          table { border-collapse: collapse; width: 100%; margin-bottom: 0.5em; }
          th { background: #c8c8c8; font-size: 8pt; text-align: left; padding: 2px 6px; border: 1px solid #888; }
          td { padding: 2px 6px; border: 1px solid #888; vertical-align: top; }
          td.number { text-align: center; width: 5em; }
          span.tick { display: inline-block; width: 0.8em; height: 0.8em; border: 1px solid #444; margin-right: 0.4em; }
          p.none { font-style: italic; }
        </style>
      </head>
      <body>
        <xsl:apply-templates select="//vmxml:Character"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="vmxml:Character">
    <h1><xsl:value-of select="@Name"/></h1>
    <xsl:for-each select="vmxml:Spells/vmxml:Daily-Spells/vmxml:Daily-Spell">
      <h2>
        <xsl:value-of select="@Class"/>
        <xsl:text> (caster level </xsl:text><xsl:value-of select="@Caster-Level + 1"/><xsl:text>)</xsl:text>
      </h2>
      <p><xsl:value-of select="@Caster-Type"/>; <xsl:value-of select="@Save-DC"/></p>
      <table>
        <tr><th>Level</th><th>Per Day</th><th>DC</th><th>Spells</th></tr>
        <xsl:for-each select="vmxml:Per-Day">
          <tr>
            <td class="number"><xsl:value-of select="@Level-String"/></td>
            <td class="number"><xsl:value-of select="@Number"/><xsl:if test="@Domain">+<xsl:value-of select="@Domain"/></xsl:if><xsl:if test="@School">+<xsl:value-of select="@School"/></xsl:if></td>
            <td class="number"><xsl:value-of select="@DC"/></td>
            <td>
              <xsl:for-each select="*">
                <span class="tick"></span><xsl:value-of select="@Name"/>
                <xsl:if test="position() != last()"><br/></xsl:if>
              </xsl:for-each>
            </td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:for-each>
    <xsl:if test="vmxml:Spells/vmxml:Domain-Spell">
      <h2>DOMAIN SPELLS</h2>
      <table>
        <tr><th>Domain</th><th>Level</th><th>Spell</th></tr>
        <xsl:for-each select="vmxml:Spells/vmxml:Domain-Spell">
          <tr>
            <td><xsl:value-of select="@Domain-Name"/></td>
            <td class="number"><xsl:value-of select="@Level"/></td>
            <td><xsl:value-of select="@Name"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
    <xsl:if test="not(vmxml:Spells/vmxml:Daily-Spells/vmxml:Daily-Spell or vmxml:Spells/vmxml:Domain-Spell)">
      <p class="none">This character casts no spells.</p>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
